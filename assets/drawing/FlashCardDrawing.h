#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The flash card as the card page shows it and as it is printed: one drawing for the picture
// generator, the window's text over its pictures and the printer. Everything is laid out on a face
// of `faceSize` units, scaled to the rectangle it is painted into.
namespace FlashCardDrawing {

inline constexpr QSize faceSize(374, 184);

// Where the card lies on the card page's pictures, in their pixels.
inline constexpr QRect cardOnPage(12, 30, faceSize.width(), faceSize.height());

struct Card {
    QString word;
    QString partOfSpeech; // empty on the player's own cards
    QString meaning;
    QString example; // may be empty
};

// The blank card: its panel, edge and strip.
void paintBlank(QPainter& painter, const QRectF& face);
// The word and its part of speech.
void paintFront(QPainter& painter, const QRectF& face, const Card& card);
// The word, small, then the meaning and the example.
void paintBack(QPainter& painter, const QRectF& face, const Card& card);

// Whether the texts fit their places on the face without being cut.
bool wordFits(const QString& word);
bool meaningFits(const QString& meaning);
bool exampleFits(const QString& example);

// The card's place in the deck ("Card 7 of 120") at the face's top left.
void paintPosition(QPainter& painter, const QRectF& face, const QString& position);
// The remembered box at the face's top right, ticked or not, with its words.
void paintRememberedBox(QPainter& painter, const QRectF& face, bool ticked);
// Where the remembered box and its words lie, in face units.
QRect rememberedArea();

// A tick box, ticked or empty, filling `box`.
void paintTickBox(QPainter& painter, const QRectF& box, bool ticked);
// A line of plain text, left-aligned and vertically centred in `rect`.
void paintNote(QPainter& painter, const QRectF& rect, const QString& text);

} // namespace FlashCardDrawing
