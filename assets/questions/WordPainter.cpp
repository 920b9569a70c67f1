#include "QuestionPainter.h"
#include "Style.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

using Style::Face;

QString upper(const std::string& text) {
    return QString::fromStdString(text).toUpper();
}

// Options in two columns: "A  word" ... "D  word".
void paintOptionGrid(QPainter& p, const QRect& area, int top, const std::array<QString, 4>& options) {
    const int columnWidth = (area.width() - 40) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRect row(area.left() + 20 + (i % 2) * columnWidth, top + (i / 2) * 38, columnWidth - 10, 30);
        Style::drawPanel(p, row, 0, QString(), QColor(0xFB, 0xFB, 0xF8));
        Style::drawText(p, QRect(row.left() + 10, row.top(), 22, row.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, optionLabel(i), Style::font(Face::Sans, 15, true),
                        Style::gold);
        Style::drawText(p, row.adjusted(36, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, options[i],
                        Style::font(Face::Sans, 15), Style::ink);
    }
}

// A lettered box per part, flowing left to right and onto new rows.
void paintParts(QPainter& p, const QRect& area, int top, const std::vector<std::string>& parts,
                bool oneARow) {
    const QFont font = Style::font(Face::Serif, 15);
    const QFontMetrics metrics(font);
    int x = area.left() + 10;
    int y = top;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QString text = QString::fromStdString(parts[i]);
        const int width = oneARow ? area.width() - 20 : metrics.horizontalAdvance(text) + 44;
        if (!oneARow && x + width > area.right() - 10) {
            x = area.left() + 10;
            y += 50;
        }
        const QRect box(x, y, width, 34);
        Style::drawPanel(p, box, 0, QString(), QColor(0xFB, 0xFB, 0xF8));
        Style::drawText(p, QRect(box.left() + 8, box.top(), 24, box.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, optionLabel(static_cast<int>(i)),
                        Style::font(Face::Sans, 14, true), Style::gold);
        Style::drawText(p, box.adjusted(32, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, text, font,
                        Style::ink);
        if (oneARow) {
            y += 42;
        } else {
            x += width + 10;
        }
    }
}

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const AnalogyQuestion& question) {
    const int used = paintInstruction(p, area, QStringLiteral("Choose the word that completes the analogy."));
    const QRect pair(area.left() + 10, area.top() + used + 28, area.width() - 20, 60);
    const QString text = QStringLiteral("%1 : %2  ::  %3 : ?")
                             .arg(upper(question.first), upper(question.second), upper(question.third));
    // Long words take a smaller size rather than run off the picture.
    int size = 26;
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
    paintParts(p, area, area.top() + used + 40, parts, false);
}

void paintQuestion(QPainter& p, const QRect& area, const JumbledQuestion& question) {
    const int used = paintInstruction(p, area,
                                      QStringLiteral("Arrange the parts to make a meaningful sentence. "
                                                     "Which order is right?"));
    paintParts(p, area, area.top() + used + (question.parts.size() > 4 ? 12 : 30), question.parts, true);
}
