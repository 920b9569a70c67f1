#pragma once

#include <QRect>
#include <QRectF>

class QPainter;

// The poster itself, as the view screen shows it and as it is printed: one drawing for both.
namespace PosterDrawing {

// The four sections at their places on the view screen, in its pixels.
void paintSections(QPainter& painter);

// The rectangle the sections cover on the view screen.
QRect sectionsArea();

// The poster on a page: its heading, then the sections scaled to the page's width (or height,
// whichever allows less), without the window's title bar or buttons.
void paintPage(QPainter& painter, const QRectF& page);

} // namespace PosterDrawing
