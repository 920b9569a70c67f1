// Small pictures: the tree's node pictures, the progress marks and the link cursor.
#include "Picture.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Draws a three-point stroke placed at fractions of the box, so it scales with any box. It turns
// on antialiasing and leaves its pen and brush on the painter for the caller.
void drawTick(QPainter& p, const QRectF& box, qreal width, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.12, box.top() + box.height() * 0.55);
    tick.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.82);
    tick.lineTo(box.left() + box.width() * 0.88, box.top() + box.height() * 0.18);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// A round badge on the mark box's colour, as the progress marks sit in the Your Answer box.
void drawBadge(QPainter& p, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(125));
    p.setBrush(colour);
    // A 20-pixel circle at 2.5 centres on 12.5, the middle of the 25-pixel mark; the half pixel
    // puts the one-pixel outline on pixel centres.
    p.drawEllipse(QRectF(2.5, 2.5, 20, 20));
}

// Does not set antialiasing itself; in wrong.jpg it keeps the antialiasing that drawBadge turned
// on just before.
void drawCross(QPainter& p, const QRectF& box) {
    p.setPen(QPen(Style::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

// The finger, the three folded fingers, the palm and the thumb are united and simplified into one
// outline, so only the hand's outer edge is stroked, not the overlaps inside it.
void drawHand(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(10.5, 1.5, 5, 17), 2.5, 2.5);   // pointing finger
    hand.addRoundedRect(QRectF(15.0, 10.5, 4.5, 8), 2.2, 2.2); // folded fingers
    hand.addRoundedRect(QRectF(19.0, 11.5, 4.5, 8), 2.2, 2.2);
    hand.addRoundedRect(QRectF(23.0, 13.0, 4.5, 8), 2.2, 2.2);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(10.5, 14.5, 17, 14.5), 4, 4);
    QPainterPath thumb;
    thumb.moveTo(11.5, 24.5);
    thumb.lineTo(4.5, 17.5);
    thumb.cubicTo(3.0, 15.5, 5.5, 13.5, 7.5, 15.0);
    thumb.lineTo(12.0, 19.0);
    thumb.closeSubpath();
    const QPainterPath outline = hand.united(palm).united(thumb).simplified();
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Style::white);
    p.drawPath(outline);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.9));
    // The folded fingers overlap at x 19 to 19.5 and 23 to 23.5, so these two grey lines mark the
    // gaps between them.
    p.drawLine(QPointF(19.2, 14.5), QPointF(19.2, 19));
    p.drawLine(QPointF(23.2, 15.0), QPointF(23.2, 20));
}

} // namespace

PictureList markPictures() {
    using D = Picture::Destination;
    // Tree node pictures are 16 pixels square; the progress marks are 25.
    const QSize nodeSize(16, 16);
    const QSize markSize(25, 25);
    return {
        {"tick.gif", D::ImagesFolder, nodeSize, Qt::transparent,
         [](QPainter& p) { drawTick(p, QRectF(1.5, 2, 13, 12), 2.2, Style::right); }},
        {"question.gif", D::ImagesFolder, nodeSize, Qt::transparent,
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(Style::slate);
             p.drawEllipse(QRectF(1, 1, 14, 14));
             // The question mark is centred in the whole 16-pixel picture, which is also the
             // centre of the 14-pixel disc.
             Style::drawText(p, QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"),
                             Style::font(Style::Face::Sans, 12, true), Style::white);
         }},
        {"bigtick.gif", D::ImagesFolder, nodeSize, Qt::transparent,
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(Style::gold);
             p.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
             // A white tick inside a gold rounded square that fills the whole node picture.
             drawTick(p, QRectF(1.5, 1.5, 13, 13), 2.6, Style::white);
         }},
        {"right.jpg", D::ImagesFolder, markSize, Style::panel,
         [](QPainter& p) {
             drawBadge(p, Style::right);
             drawTick(p, QRectF(6.5, 7, 12, 11), 2.6, Style::white);
         }},
        {"wrong.jpg", D::ImagesFolder, markSize, Style::panel,
         [](QPainter& p) {
             drawBadge(p, Style::wrong);
             drawCross(p, QRectF(8.5, 8.5, 8, 8));
         }},
        {"notattempted.JPG", D::ImagesFolder, markSize, Style::panel,
         [](QPainter& p) {
             // A grey badge with a flat dash marks a question that was not attempted.
             drawBadge(p, QColor(0x8C, 0x8C, 0x96));
             p.setPen(QPen(Style::white, 2.6, Qt::SolidLine, Qt::RoundCap));
             // The dash runs from 8 to 17 at y 12.5, centred on the badge's middle.
             p.drawLine(QPointF(8, 12.5), QPointF(17, 12.5));
         }},
        {"hyperlink.ico", D::ImagesFolder, QSize(32, 32), Qt::transparent, drawHand},
    };
}
