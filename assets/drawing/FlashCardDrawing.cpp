/*
 * Draws the flash card on a face of fixed units: the blank card, the front, the back, its place in
 * the deck and the remembered box. It also answers whether a text fits its place. onFace wraps
 * each drawing in a translate and a scale and then restores the painter, so the calls can come in
 * any order and stack on one face. The fit checks use the same fonts and rectangles as the
 * drawing, so a text that passes is drawn uncut. paintTickBox and paintNote draw in the caller's
 * own units.
 */
#include "FlashCardDrawing.h"

#include "Style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace FlashCardDrawing {

namespace {

using Style::Face;

// Places on the face, in face units.
constexpr QRect frontWord(16, 46, 342, 60);
constexpr QRect frontKind(16, 108, 342, 22);
constexpr QRect backWord(22, 30, 330, 22);
constexpr QRect backMeaning(22, 56, 330, 62);
constexpr QRect backExample(22, 122, 330, 54);
// The top strip holds the position from x 12 to 181, the box from 246 and its words to 365, all
// inside the face's 374 units.
constexpr QRect positionRect(12, 6, 170, 18);
constexpr QRect rememberedBox(246, 7, 16, 16);
constexpr QRect rememberedWords(266, 6, 100, 18);

// Large; an idiom or a long word a size smaller, so that it stays on one line.
QFont wordFont(const QString& word) {
    // Only the large size is measured; the smaller size is returned unchecked, so a word too wide
    // even at 20 makes wordFits report false.
    const QFont large = Style::font(Face::Serif, 28, true);
    return QFontMetricsF(large).horizontalAdvance(word) <= frontWord.width()
               ? large
               : Style::font(Face::Serif, 20, true);
}
QFont meaningFont() {
    return Style::font(Face::Sans, 16);
}
QFont exampleFont() {
    return Style::font(Face::Serif, 14);
}

// Runs `paint` with the painter in face units.
template <typename Paint> void onFace(QPainter& painter, const QRectF& face, Paint paint) {
    painter.save();
    painter.translate(face.topLeft());
    // Example: a face of 748 by 368 scales by 2 both ways, so frontWord lands 32, 92 from the
    // face's corner, 684 by 120 in size.
    painter.scale(face.width() / faceSize.width(), face.height() / faceSize.height());
    paint();
    painter.restore();
}

bool fitsWrapped(const QString& text, const QFont& font, const QRect& place) {
    // The huge height lets the text wrap freely; the width is compared too, since one unbreakable
    // word can run wider than the place.
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, place.width(), 1e6),
                                                           Qt::AlignLeft | Qt::TextWordWrap, text);
    return needed.width() <= place.width() && needed.height() <= place.height();
}

} // namespace

void paintBlank(QPainter& painter, const QRectF& face) {
    onFace(painter, face, [&] {
        Style::drawPanel(painter, QRect(QPoint(), faceSize), 0, QString(), Style::white);
        // The gold strip runs down the left edge from row 30 and stops 12 units above the bottom.
        painter.fillRect(QRect(1, 30, 3, faceSize.height() - 42), Style::gold);
    });
}

void paintFront(QPainter& painter, const QRectF& face, const Card& card) {
    onFace(painter, face, [&] {
        Style::drawText(painter, frontWord, Qt::AlignCenter, card.word, wordFont(card.word), Style::slate);
        const QString kind =
            card.partOfSpeech.isEmpty() ? QStringLiteral("your own card") : card.partOfSpeech;
        Style::drawText(painter, frontKind, Qt::AlignCenter, kind, Style::font(Face::Sans, 13), Style::muted);
    });
}

void paintBack(QPainter& painter, const QRectF& face, const Card& card) {
    onFace(painter, face, [&] {
        Style::drawText(painter, backWord, Qt::AlignLeft | Qt::AlignVCenter, card.word,
                        Style::font(Face::Serif, 15, true), Style::gold);
        Style::drawText(painter, backMeaning, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, card.meaning,
                        meaningFont(), Style::ink);
        if (!card.example.isEmpty()) {
            painter.fillRect(QRect(backExample.left(), backExample.top() - 4, 40, 1), Style::line);
            Style::drawText(painter, backExample, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            card.example, exampleFont(), Style::muted);
        }
    });
}

bool wordFits(const QString& word) {
    // A line break fails the word whatever its width, because the front keeps the word to one
    // line.
    return !word.contains(QLatin1Char('\n')) &&
           QFontMetricsF(wordFont(word)).horizontalAdvance(word) <= frontWord.width();
}

bool meaningFits(const QString& meaning) {
    return fitsWrapped(meaning, meaningFont(), backMeaning);
}

bool exampleFits(const QString& example) {
    return fitsWrapped(example, exampleFont(), backExample);
}

void paintPosition(QPainter& painter, const QRectF& face, const QString& position) {
    onFace(painter, face, [&] {
        Style::drawText(painter, positionRect, Qt::AlignLeft | Qt::AlignVCenter, position,
                        Style::font(Face::Sans, 12, true), Style::slate);
    });
}

void paintRememberedBox(QPainter& painter, const QRectF& face, bool ticked) {
    onFace(painter, face, [&] {
        paintTickBox(painter, rememberedBox, ticked);
        Style::drawText(painter, rememberedWords, Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("Remembered"), Style::font(Face::Sans, 12),
                        ticked ? Style::right : Style::ink);
    });
}

QRect rememberedArea() {
    // Example: the box and words join to 246, 6 through 365, 23, then grow to 244, 4 through 367,
    // 25.
    return rememberedBox.united(rememberedWords).adjusted(-2, -2, 2, 2);
}

void paintTickBox(QPainter& painter, const QRectF& box, bool ticked) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-unit inset keeps a one-unit pen's edge inside `box`.
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Style::slate, 1));
    painter.setBrush(Style::white);
    painter.drawRoundedRect(inner, 2, 2);
    if (ticked) {
        QPainterPath tick;
        // The tick's points are fractions of the box, so it scales with it; on a 16-unit box the
        // pen is 15/7, about 2.1, and never thinner than 1.5.
        tick.moveTo(inner.left() + inner.width() * 0.2, inner.top() + inner.height() * 0.52);
        tick.lineTo(inner.left() + inner.width() * 0.42, inner.top() + inner.height() * 0.75);
        tick.lineTo(inner.left() + inner.width() * 0.82, inner.top() + inner.height() * 0.25);
        painter.setPen(QPen(Style::right, std::max<qreal>(1.5, inner.width() / 7), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}

void paintNote(QPainter& painter, const QRectF& rect, const QString& text) {
    // toAlignedRect gives the smallest whole-unit rectangle holding `rect`, which drawText needs.
    Style::drawText(painter, rect.toAlignedRect(), Qt::AlignLeft | Qt::AlignVCenter, text,
                    Style::font(Face::Sans, 12, true), Style::slate);
}

} // namespace FlashCardDrawing
