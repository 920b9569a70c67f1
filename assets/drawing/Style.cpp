/*
 * Supplies the shared fonts, colours and drawing helpers that every picture uses. font maps each
 * Face to a fixed family, and missingFonts reports which of those families or their bold forms the
 * system would substitute. The draw helpers each save and restore the painter, so none of them
 * leaks pen, brush, font or clip into the caller. drawPanel, drawTitleBar and drawButton all place
 * their labels through drawText.
 */
#include "Style.h"

#include "Outline.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Style {

namespace {

// Debian's fonts-dejavu-core and fonts-liberation.
const char* const families[] = {"DejaVu Sans", "Liberation Sans Narrow", "DejaVu Serif"};

} // namespace

QFont font(Face face, int pixelSize, bool bold) {
    // Indexes `families` by the Face value, so the array order must match the enum: Sans,
    // SansCondensed, Serif.
    QFont f(QString::fromLatin1(families[static_cast<int>(face)]));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QStringList missingFonts() {
    QStringList missing;
    for (const char* family : families) {
        for (bool bold : {false, true}) {
            QFont f(QString::fromLatin1(family));
            f.setBold(bold);
            // QFontInfo reports the family the system actually resolved; a different name means a
            // substitute would be used. Each family is checked in both regular and bold.
            if (QFontInfo(f).family() != f.family()) {
                missing.append(QString::fromLatin1(family) + (bold ? " Bold" : ""));
            }
        }
    }
    return missing;
}

void drawButton(QPainter& painter, const QRect& rect, const QString& text, bool enabled, int pixelSize) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset puts the 1-pixel antialiased outline on pixel centres inside `rect`.
    const QRectF body = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (enabled) {
        fill.setColorAt(0, QColor(0xA8, 0x85, 0x1C));
        fill.setColorAt(1, QColor(0x7A, 0x5C, 0x00));
        painter.setPen(QColor(0x5E, 0x47, 0x00));
    } else {
        fill.setColorAt(0, QColor(0xD4, 0xD4, 0xD0));
        fill.setColorAt(1, QColor(0xB8, 0xB8, 0xB4));
        painter.setPen(QColor(0xA0, 0xA0, 0x9C));
    }
    painter.setBrush(fill);
    // The corner radius is at most a third of the height, so short buttons stay rounded
    // rectangles: a 12-pixel body gets radius 4 rather than 5.
    const qreal radius = std::min<qreal>(5, body.height() / 3);
    painter.drawRoundedRect(body, radius, radius);
    drawText(painter, rect, Qt::AlignCenter, text, font(Face::Sans, pixelSize, true),
             enabled ? white : QColor(0x7C, 0x7C, 0x78));
    painter.restore();
}

void drawCloseBox(QPainter& painter, const QRect& rect, QPointF crossCentre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(0x22, 0x22, 0x4A));
    painter.setBrush(QColor(0xA8, 0x3A, 0x30));
    painter.drawRoundedRect(box, 3, 3);
    // A null point, (0, 0), means no centre was given, so a cross requested exactly at the origin
    // is drawn at the box's centre instead.
    const QPointF centre = crossCentre.isNull() ? box.center() : crossCentre;
    // Each arm reaches out a share of the shorter side, but at least 2.8: a 16-pixel box gives 16
    // / 4.5 ≈ 3.56.
    const qreal half = std::max<qreal>(2.8, std::min(box.width(), box.height()) / 4.5);
    painter.setPen(QPen(white, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    painter.drawLine(centre + QPointF(half, -half), centre + QPointF(-half, half));
    painter.restore();
}

void drawPanel(QPainter& painter, const QRect& rect, int headingHeight, const QString& heading,
               const QColor& body, int headingPixelSize) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(outer, 5, 5);
    painter.setPen(line);
    painter.setBrush(body);
    painter.drawPath(shape);
    if (headingHeight > 0) {
        // Clipping to the rounded shape makes the band follow the panel's top corners; clipping is
        // switched off again before the heading text is drawn.
        painter.setClipPath(shape);
        QLinearGradient band(outer.topLeft(), QPointF(outer.left(), outer.top() + headingHeight));
        band.setColorAt(0, slateLight);
        band.setColorAt(1, slate);
        painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), headingHeight), band);
        painter.setClipping(false);
        drawText(painter, QRect(rect.left() + 8, rect.top(), rect.width() - 12, headingHeight),
                 Qt::AlignLeft | Qt::AlignVCenter, heading, font(Face::Sans, headingPixelSize, true), white);
    }
    painter.restore();
}

void drawTitleBar(QPainter& painter, const QRect& rect, const QString& title, int pixelSize) {
    QLinearGradient band(rect.topLeft(), rect.bottomLeft());
    band.setColorAt(0, slateLight);
    band.setColorAt(1, slate);
    painter.fillRect(rect, band);
    // A 1-pixel gold rule along the rect's last row, which is what QRect::bottom() gives.
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), gold);
    drawText(painter, rect.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, title,
             font(Face::Serif, pixelSize, true), QColor(0xF2, 0xE3, 0xAE));
}

void drawWindowTitleBar(QPainter& painter, int width, int bottom, const QString& title) {
    // The band is drawn with an empty title, and the title then goes into the rows below
    // Outline::cutTop, since the window's outline cuts away the rows above them.
    drawTitleBar(painter, QRect(0, 0, width, bottom), QString());
    drawText(painter, QRect(12, Outline::cutTop, width - 24, bottom - Outline::cutTop),
             Qt::AlignLeft | Qt::AlignVCenter, title, font(Face::Serif, 14, true), QColor(0xF2, 0xE3, 0xAE));
}

void drawText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QFont& font,
              const QColor& color) {
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, flags, text);
    painter.restore();
}

} // namespace Style
