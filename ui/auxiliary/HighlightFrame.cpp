/*
 * Draws a rounded, mouse-transparent frame around a rectangle of its parent. For example,
 * frame(QRect(10, 20, 100, 50)) places the widget at (7, 17) with size 106×56, and paintEvent
 * insets its stroke by 1.5 so the 3-pixel line fills exactly that margin.
 */
#include "HighlightFrame.h"

#include <QPainter>

namespace {

constexpr int penWidth = 3;
const QColor frameColour(0xE0, 0x40, 0x10);

} // namespace

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SectionHighlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HighlightFrame::frame(const QRect& area) {
    framedArea_ = area;
    setGeometry(area.adjusted(-penWidth, -penWidth, penWidth, penWidth));
    show();
    // Raised so it draws over sibling widgets; the mouse transparency lets clicks pass through to
    // the areas beneath.
    raise();
}

void HighlightFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(frameColour, penWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const qreal inset = penWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}
