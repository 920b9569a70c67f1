#pragma once

#include "LayoutQt.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

// The one look of every picture: slate for structure, gold for what can be clicked, on paper.
namespace Style {

inline const QColor paper = LayoutQt::colour(Palette::paper);
inline const QColor panel = LayoutQt::colour(Palette::panel);
inline const QColor strip = LayoutQt::colour(Palette::strip);
inline const QColor gold = LayoutQt::colour(Palette::gold);
inline const QColor slate = LayoutQt::colour(Palette::slate);
inline const QColor slateLight{0x4D, 0x4D, 0x85};
inline const QColor ink{0x2A, 0x2A, 0x33};
inline const QColor muted{0x6B, 0x6B, 0x78};
inline const QColor line{0xB9, 0xBD, 0xCC};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor right{0x2E, 0x7D, 0x32};
inline const QColor wrong{0xB2, 0x3A, 0x30};

enum class Face { Sans, SansCondensed, Serif };

QFont font(Face face, int pixelSize, bool bold = false);

// The families of the faces that this machine lacks: drawn with a stand-in, the text would not
// fit where it is placed.
QStringList missingFonts();

// A clickable button; `enabled` false draws the grey look.
void drawButton(QPainter& painter, const QRect& rect, const QString& text, bool enabled = true,
                int pixelSize = 12);

// A close box: a small rounded square with a cross, at `crossCentre` when one is given.
void drawCloseBox(QPainter& painter, const QRect& rect, QPointF crossCentre = QPointF());

// A panel with a heading band of `headingHeight` rows at its top, its body filled with `body`.
void drawPanel(QPainter& painter, const QRect& rect, int headingHeight, const QString& heading,
               const QColor& body = QColor(0xFB, 0xFA, 0xF5), int headingPixelSize = 12);

// A slate title bar with the title at its left.
void drawTitleBar(QPainter& painter, const QRect& rect, const QString& title, int pixelSize = 13);

// The title bar of a shaped window, from its top down to row `bottom`: the outline cuts its
// first rows away, so the title sits in the rows below them.
void drawWindowTitleBar(QPainter& painter, int width, int bottom, const QString& title);

void drawText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QFont& font,
              const QColor& color);

} // namespace Style
