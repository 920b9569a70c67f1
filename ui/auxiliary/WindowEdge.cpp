/*
 * A child widget covering the whole window that strokes its rounded outline. Its event filter on
 * the window keeps it at the window's size and raises it above later children when the window is
 * shown.
 */
#include "WindowEdge.h"

#include "LayoutQt.h"
#include "WindowShape.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor edgeColour = LayoutQt::colour(Palette::slate);
constexpr qreal edgeWidth = 2.0;

} // namespace

WindowEdge* WindowEdge::addTo(QWidget* window) {
    return new WindowEdge(window);
}

WindowEdge::WindowEdge(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("WindowEdge"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(window->size());
    window->installEventFilter(this);
}

bool WindowEdge::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) {
            resize(parentWidget()->size());
        } else if (event->type() == QEvent::Show) {
            raise(); // the window's own controls are made after the edge
        }
    }
    // Always false, so the window still gets every event passed through here.
    return false;
}

void WindowEdge::paintEvent(QPaintEvent*) {
    // The outline's box; the line lies wholly inside the part the window's mask keeps.
    const QRectF body = roundedOutlineRegion(width(), height()).boundingRect();
    // A pen is centred on its path, so shrinking the box and the radius by half the pen's width
    // keeps the line inside. With width 2 the box loses 1 on each side and the radius goes from 10
    // to 9.
    const qreal inset = edgeWidth / 2;
    QPainterPath outline;
    outline.addRoundedRect(body.adjusted(inset, inset, -inset, -inset), 10 - inset, 10 - inset);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edgeColour, edgeWidth));
    painter.drawPath(outline);
}
