// The program's icon for the desktop's menus and window lists: a gold Q on a slate tile, drawn at
// every size the icon theme asks for rather than scaled, so that the small ones stay sharp.
#include "Picture.h"
#include "Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor slateDark{0x24, 0x24, 0x4C};
const QColor goldLight{0xF5, 0xDC, 0x8A};
const QColor goldBright{0xD9, 0xA8, 0x2C};

void drawIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    // Desktops show the large sizes beside other icons with some air around them; at 16 pixels
    // every pixel goes to the mark.
    const qreal margin = size < 24 ? 0 : size / 16;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    const qreal side = tile.width();

    QLinearGradient body(tile.topLeft(), tile.bottomLeft());
    body.setColorAt(0, Style::slateLight);
    body.setColorAt(0.45, Style::slate);
    body.setColorAt(1, slateDark);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    const qreal radius = side * 0.18;
    p.drawRoundedRect(tile, radius, radius);
    if (size >= 32) {
        const qreal rim = std::max<qreal>(1, size / 48.0);
        p.setPen(QPen(Style::gold, rim));
        p.setBrush(Qt::NoBrush);
        const qreal inset = rim / 2;
        p.drawRoundedRect(tile.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    }

    // The Q: a ring, and a tail that crosses its lower right edge. Strokes keep two pixels at least.
    const auto at = [&](qreal x, qreal y) { return QPointF(tile.left() + x * side, tile.top() + y * side); };
    const qreal stroke = std::max<qreal>(2, side * 0.12);
    const qreal ringRadius = side * 0.33 - stroke / 2;
    QLinearGradient mark(tile.topLeft(), tile.bottomLeft());
    mark.setColorAt(0.15, goldLight);
    mark.setColorAt(0.85, goldBright);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(mark), stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(at(0.5, 0.47), ringRadius, ringRadius);
    p.setPen(QPen(QBrush(mark), stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.56, 0.66), at(0.82, 0.86));
}

} // namespace

PictureList iconPictures() {
    PictureList list;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        list.push_back({QStringLiteral("quorvex-%1.png").arg(size), Picture::Destination::Icons,
                        QSize(size, size), Qt::transparent, [size](QPainter& p) { drawIcon(p, size); }});
    }
    return list;
}
