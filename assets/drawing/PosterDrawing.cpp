/*
 * Paints the poster's four sections at the places PosterLayout gives them, and fits them onto a
 * printed page under a heading. paintSections draws each section into its layout rectangle, and
 * sectionsArea is the union of those rectangles. paintPage measures that union plus the heading
 * strip and scales both uniformly to fit the page. It then draws the heading at the new origin and
 * shifts so the sections' top-left corner lands just below the heading before calling
 * paintSections.
 */
#include "PosterDrawing.h"

#include "PosterLayout.h"
#include "PosterSections.h"
#include "Style.h"

#include <QPainter>

namespace PosterDrawing {

namespace {

QRect toQRect(const PosterLayout::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

constexpr int headingHeight = 30; // above the sections on paper, in view-screen pixels

} // namespace

void paintSections(QPainter& painter) {
    drawInverses(painter, toQRect(PosterLayout::inverses));
    drawSquaresAndCubes(painter, toQRect(PosterLayout::textBox));
    drawPercentages(painter, toQRect(PosterLayout::percentage));
    drawCheatSheet(painter, toQRect(PosterLayout::cheatSheet));
}

QRect sectionsArea() {
    return toQRect(PosterLayout::inverses)
        .united(toQRect(PosterLayout::textBox))
        .united(toQRect(PosterLayout::percentage))
        .united(toQRect(PosterLayout::cheatSheet));
}

void paintPage(QPainter& painter, const QRectF& page) {
    const QRect area = sectionsArea();
    const QSizeF drawn(area.width(), area.height() + headingHeight);
    // One uniform scale, limited by the tighter side, keeps the poster's proportions: for a
    // 400×300 area the drawn size is 400×330, and on an 800×500 page the scale is min(2, 1.515) =
    // 1.515, so the height limits it.
    const qreal scale = std::min(page.width() / drawn.width(), page.height() / drawn.height());
    painter.save();
    // Centres the scaled drawing horizontally in the page; vertically it stays at the page's top,
    // so any spare height falls below it.
    painter.translate(page.left() + (page.width() - drawn.width() * scale) / 2, page.top());
    painter.scale(scale, scale);
    const QRect heading(0, 0, area.width(), headingHeight - 6);
    Style::drawText(painter, heading, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Maths Poster"),
                    Style::font(Style::Face::Serif, 16, true), Style::slate);
    Style::drawText(painter, heading, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Numbers worth knowing by heart"), Style::font(Style::Face::Serif, 11),
                    Style::muted);
    // After the heading, maps the area's top-left corner to (0, headingHeight), so the sections
    // draw at their screen coordinates directly beneath the heading.
    painter.translate(-area.left(), headingHeight - area.top());
    paintSections(painter);
    painter.restore();
}

} // namespace PosterDrawing
