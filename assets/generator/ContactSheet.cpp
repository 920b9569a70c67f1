/*
 * Builds one overview image of many named pictures, laid out left to right in rows across a sheet
 * of fixed width. A first pass places each picture and its caption, made of the name and pixel
 * size, and wraps to a new row when the next one would overflow. A second pass paints captions, an
 * 8-pixel checker behind each picture, then the picture itself.
 */
#include "ContactSheet.h"

#include "Style.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int sheetWidth = 1900;
constexpr int gap = 16;
constexpr int captionHeight = 18;

QString caption(const std::pair<QString, QImage>& picture) {
    return QStringLiteral("%1  %2×%3")
        .arg(picture.first)
        .arg(picture.second.width())
        .arg(picture.second.height());
}

QFont captionFont() {
    return Style::font(Style::Face::Sans, 12, true);
}

} // namespace

QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures) {
    struct Placed {
        QPoint at;
        const std::pair<QString, QImage>* picture;
    };
    std::vector<Placed> placed;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const auto& picture : pictures) {
        const int captionWidth = QFontMetrics(captionFont()).horizontalAdvance(caption(picture));
        // A slot is as wide as the wider of the picture and its caption, so long captions never
        // run into the next picture.
        const QSize size = picture.second.size().expandedTo(QSize(captionWidth, 0));
        // A picture wraps to a new row only when it overflows and is not already first in its row,
        // so one wider than the sheet still gets a row of its own.
        if (x + size.width() + gap > sheetWidth && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({QPoint(x, y), &picture});
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height() + captionHeight);
    }
    // The sheet's height is known only after the last row is placed.
    QImage sheet(sheetWidth, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x9A, 0x9C, 0xA4));
    QPainter painter(&sheet);
    for (const Placed& p : placed) {
        const QImage& image = p.picture->second;
        Style::drawText(painter, QRect(p.at.x(), p.at.y(), sheetWidth, captionHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, caption(*p.picture), captionFont(), Style::white);
        const QPoint corner = p.at + QPoint(0, captionHeight);
        // A checker shows through see-through pixels.
        for (int cy = 0; cy < image.height(); cy += 8) {
            for (int cx = 0; cx < image.width(); cx += 8) {
                // Each 8-pixel square is cut to the image's bounds, so squares at the right and
                // bottom edges never spill past the picture.
                painter.fillRect(
                    QRect(corner + QPoint(cx, cy), QSize(8, 8)).intersected(QRect(corner, image.size())),
                    ((cx + cy) / 8) % 2 ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xF4, 0xF4, 0xF4));
            }
        }
        painter.drawImage(corner, image);
    }
    return sheet;
}
