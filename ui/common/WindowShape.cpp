/*
 * Builds the rounded window outline as a region and sets it as a window's mask. The region is the
 * body rectangle, after the cuts from Outline, with its corners rounded. It is made from two
 * crossing rectangles plus one circle per corner.
 */
#include "WindowShape.h"

#include "Outline.h"

#include <QWidget>

namespace {

using Outline::cutLeft;
using Outline::cutRight;
using Outline::cutTop;
constexpr int cornerEllipse = Outline::cornerDiameter;

} // namespace

QRegion roundedOutlineRegion(int width, int height) {
    // Windows' round-rect regions end one pixel before their right and bottom coordinates.
    const QRect body(cutLeft, cutTop, width - cutRight - cutLeft, height - cutTop);
    // A body narrower or shorter than one corner circle has no room for the rounding, so it stays
    // a plain rectangle.
    if (body.width() < cornerEllipse || body.height() < cornerEllipse) {
        return QRegion(body);
    }
    const int r = cornerEllipse / 2;
    // These two bands cover everything but the four corner squares, each r wide, which the circles
    // then fill.
    QRegion region(body.adjusted(r, 0, -r, 0));
    region += QRegion(body.adjusted(0, r, 0, -r));
    const QSize ellipse(cornerEllipse, cornerEllipse);
    region += QRegion(QRect(body.topLeft(), ellipse), QRegion::Ellipse);
    // The circle's last pixel lands on body.right(). For example, with a body spanning x 0 to 99
    // and a diameter of 20, the circle starts at 80.
    region += QRegion(QRect(QPoint(body.right() - cornerEllipse + 1, body.top()), ellipse), QRegion::Ellipse);
    region +=
        QRegion(QRect(QPoint(body.left(), body.bottom() - cornerEllipse + 1), ellipse), QRegion::Ellipse);
    region +=
        QRegion(QRect(QPoint(body.right() - cornerEllipse + 1, body.bottom() - cornerEllipse + 1), ellipse),
                QRegion::Ellipse);
    return region;
}

void SetWindowShape(QWidget* window, int shapeNumber) {
    // Any other number returns without touching the window's existing mask.
    if (window == nullptr || shapeNumber != roundedOutline) {
        return;
    }
    // A frameless window's widget rectangle is its outer rectangle.
    window->setMask(roundedOutlineRegion(window->width(), window->height()));
    window->update();
}
