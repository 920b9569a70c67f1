/*
 * Paints the word questions: analogy, fill-the-blank, error-spotting and jumbled sentences. Each
 * paintQuestion draws its instruction first and places everything below the height that call
 * reports, at fixed pixel offsets inside `area`. Four-word options go through paintOptionGrid and
 * sentence parts through paintParts. Both draw each entry with paintLettered: a gold "(letter)" in
 * a column of one fixed width, then the text in ink.
 */
#include "QuestionPainter.h"
#include "Style.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

using Style::Face;

QString upper(const std::string& text) {
    return QString::fromStdString(text).toUpper();
}

QFont letterFont() {
    return Style::font(Face::Sans, 15, true);
}

// One width for every letter's column, so the texts after the letters line up.
int letterColumnWidth() {
    // Every label gets the width of "(W)" plus 8 pixels, whatever its own letter.
    return QFontMetrics(letterFont()).horizontalAdvance(QStringLiteral("(W)")) + 8;
}

// A gold "(A)" and its text, as plain print: the choices are picked with the answer options below
// the picture, so nothing here may look like a button. Returns the width it took.
int paintLettered(QPainter& p, QPoint topLeft, int height, const QString& letter, const QString& text,
                  const QFont& font) {
    const int labelWidth = letterColumnWidth();
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    Style::drawText(p, QRect(topLeft.x(), topLeft.y(), labelWidth, height), Qt::AlignVCenter | Qt::AlignLeft,
                    QStringLiteral("(%1)").arg(letter), letterFont(), Style::gold);
    // The text box is 2 pixels wider than the text so its last glyph is not clipped. The returned
    // width leaves those 2 pixels out.
    Style::drawText(p, QRect(topLeft.x() + labelWidth, topLeft.y(), textWidth + 2, height),
                    Qt::AlignVCenter | Qt::AlignLeft, text, font, Style::ink);
    return labelWidth + textWidth;
}

// Options in two columns: "(A) word" ... "(D) word".
void paintOptionGrid(QPainter& p, const QRect& area, int top, const std::array<QString, 4>& options) {
    // Options 0 and 1 share the first row, and 2 and 3 sit 38 pixels lower. For example, width 640
    // gives 300-pixel columns, so option 3 starts at left+330, top+38.
    const int columnWidth = (area.width() - 40) / 2;
    for (int i = 0; i < 4; ++i) {
        paintLettered(p, QPoint(area.left() + 30 + (i % 2) * columnWidth, top + (i / 2) * 38), 30,
                      optionLabel(i), options[i], Style::font(Face::Sans, 15));
    }
}

// The parts of a sentence, each after its letter: in a row that wraps, or one part a row.
void paintParts(QPainter& p, const QRect& area, int top, const std::vector<std::string>& parts, bool oneARow,
                QString (*letter)(int)) {
    const QFont font = Style::font(Face::Serif, 15);
    const QFontMetrics metrics(font);
    int x = area.left() + 10;
    int y = top;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QString text = QString::fromStdString(parts[i]);
        const int width = letterColumnWidth() + metrics.horizontalAdvance(text);
        // A part that would run past the right edge moves to a new row 44 pixels down. The first
        // part of a row never moves, so a part wider than the area still draws rather than leaving
        // an empty row.
        if (!oneARow && x > area.left() + 10 && x + width > area.right() - 10) {
            x = area.left() + 10;
            y += 44;
        }
        const int used = paintLettered(p, QPoint(x, y), 34, letter(static_cast<int>(i)), text, font);
        if (oneARow) {
            y += 42;
        } else {
            // 22 pixels separate one part from the next lettered part.
            x += used + 22;
        }
    }
}

// Jumbled parts carry partLetter's letters, not the A–D of the answer options.
QString jumbledLabel(int index) {
    return QString(QChar(partLetter(index)));
}

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const AnalogyQuestion& question) {
    const int used = paintInstruction(p, area, QStringLiteral("Choose the word that completes the analogy."));
    const QRect pair(area.left() + 10, area.top() + used + 28, area.width() - 20, 60);
    const QString text = QStringLiteral("%1 : %2  ::  %3 : ?")
                             .arg(upper(question.first), upper(question.second), upper(question.third));
    // Long words take a smaller size rather than run off the picture.
    int size = 26;
    // The size falls one step at a time from 26 until the line fits. At 14 it stops and draws even
    // if the text is still too wide.
    while (size > 14 &&
           QFontMetrics(Style::font(Face::Serif, size, true)).horizontalAdvance(text) > pair.width()) {
        --size;
    }
    Style::drawText(p, pair, Qt::AlignCenter, text, Style::font(Face::Serif, size, true), Style::slate);
    std::array<QString, 4> options;
    for (std::size_t i = 0; i < 4; ++i) {
        options[i] = QString::fromStdString(question.options[i]);
    }
    paintOptionGrid(p, area, pair.bottom() + 40, options);
}

void paintQuestion(QPainter& p, const QRect& area, const FillQuestion& question) {
    const int used = paintInstruction(p, area, QStringLiteral("Choose the word that best fills the blank."));
    const QRect sentence(area.left() + 20, area.top() + used + 20, area.width() - 40, 100);
    // The blank is always eight underscores, whatever the length of the answer.
    Style::drawText(p, sentence, Qt::AlignCenter | Qt::TextWordWrap,
                    QStringLiteral("%1 ________ %2")
                        .arg(QString::fromStdString(question.before), QString::fromStdString(question.after)),
                    Style::font(Face::Serif, 20), Style::slate);
    std::array<QString, 4> options;
    for (std::size_t i = 0; i < 4; ++i) {
        options[i] = QString::fromStdString(question.options[i].word);
    }
    paintOptionGrid(p, area, sentence.bottom() + 30, options);
}

void paintQuestion(QPainter& p, const QRect& area, const ErrorQuestion& question) {
    const int used = paintInstruction(p, area,
                                      QStringLiteral("Read the sentence in its four parts. Which part "
                                                     "has an error?"));
    std::vector<std::string> parts;
    for (const SentencePart& part : question.parts) {
        parts.push_back(part.text);
    }
    // The four parts wrap in rows, lettered A–D so they match the answer options.
    paintParts(p, area, area.top() + used + 40, parts, false, optionLabel);
}

void paintQuestion(QPainter& p, const QRect& area, const JumbledQuestion& question) {
    const int used = paintInstruction(p, area,
                                      QStringLiteral("Arrange the parts to make a meaningful sentence. "
                                                     "Which order is right?"));
    // More than four parts start 12 pixels below the instruction instead of 30. Each part then
    // takes its own 42-pixel row.
    paintParts(p, area, area.top() + used + (question.parts.size() > 4 ? 12 : 30), question.parts, true,
               jumbledLabel);
}
