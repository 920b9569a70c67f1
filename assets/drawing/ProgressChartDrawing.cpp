/*
 * Paints a progress chart of recent days: a line of right-answer share over a row of mean-seconds
 * bars, one column per day. paint first draws the panel and shows the noAnswers text when no day
 * has an answer. Otherwise it splits the area into two rows of equal height, each with a title
 * above and scale numbers to the left. Empty days are skipped in both rows, and dates are named
 * every seventh day, counting back from the last. The seconds scale is chosen by secondsScale
 * before the frames are labelled.
 */
#include "ProgressChartDrawing.h"

#include "Style.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ProgressChartDrawing {

namespace {

using Style::Face;

// Room inside the panel, in logical pixels.
constexpr qreal margin = 8;
constexpr qreal axisWidth = 40;   // the scale's numbers left of the rows
constexpr qreal titleHeight = 15; // each row's name above it
constexpr qreal datesHeight = 16; // the days' names below the rows
constexpr qreal rowGap = 6;

// Every seventh day is named, counted back from the last, which is always named.
constexpr int namedEvery = 7;

// The seconds' scale ends at the first of these at or above the slowest day.
constexpr double secondsScales[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 300, 600};

// Empty days are ignored. The scale is the first step at or above the slowest mean: 47 s gives 60,
// and no answers gives 5. Past 600 it rounds up to a multiple of 600, so 700 s gives 1200.
double secondsScale(const std::vector<Day>& days) {
    double slowest = 0;
    for (const Day& day : days) {
        if (day.answered > 0) {
            slowest = std::max(slowest, day.meanSeconds);
        }
    }
    for (const double scale : secondsScales) {
        if (slowest <= scale) {
            return scale;
        }
    }
    return std::ceil(slowest / 600) * 600;
}

// A row's frame: its name, its scale's top and bottom numbers and the three grid lines.
void paintRowFrame(QPainter& painter, const QRectF& plot, const QString& title, const QColor& colour,
                   const QString& top, const QString& bottom) {
    const QFont small = Style::font(Face::Sans, 10);
    painter.save();
    painter.setFont(Style::font(Face::Sans, 11, true));
    painter.setPen(colour);
    painter.drawText(QRectF(plot.left(), plot.top() - titleHeight, plot.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignTop, title);
    painter.setFont(small);
    painter.setPen(Style::muted);
    // The scale numbers sit in the axis strip left of the plot, 5 pixels clear of it, centred on
    // the top line; the same box shifted by the plot's height centres the bottom number on the
    // bottom line.
    const QRectF topText(plot.left() - axisWidth, plot.top() - 6, axisWidth - 5, 12);
    painter.drawText(topText, Qt::AlignRight | Qt::AlignVCenter, top);
    painter.drawText(topText.translated(0, plot.height()), Qt::AlignRight | Qt::AlignVCenter, bottom);
    for (const qreal y : {plot.top(), plot.center().y(), plot.bottom()}) {
        // Only the bottom line, the row's baseline, uses the darker muted colour.
        painter.setPen(QPen(y == plot.bottom() ? Style::muted : Style::line, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.restore();
}

// The share of right answers: a line through the days with answers, broken where a day has none.
void paintAccuracy(QPainter& painter, const QRectF& plot, const std::vector<Day>& days) {
    // paint returns early unless some day has an answer, so `days` is never empty here and the
    // division is defined.
    const qreal column = plot.width() / static_cast<qreal>(days.size());
    // Each point sits at its column's centre; accuracy is clamped to 0–1 so it stays inside the
    // plot: 0.75 on a 100-pixel plot lies 75 pixels above the bottom.
    auto point = [&](std::size_t i) {
        return QPointF(plot.left() + column * (static_cast<qreal>(i) + 0.5),
                       plot.bottom() - plot.height() * std::clamp(days[i].accuracy, 0.0, 1.0));
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Style::right, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath line;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].answered == 0) {
            continue;
        }
        // A day joins the line only when the day before had answers; otherwise moveTo starts a new
        // piece, so a lone day gets a dot but no segment.
        const bool joined = i > 0 && days[i - 1].answered > 0;
        joined ? line.lineTo(point(i)) : line.moveTo(point(i));
    }
    painter.drawPath(line);
    // Dots are drawn after the line with a white fill, so they sit on top of it as open rings.
    painter.setBrush(Style::white);
    painter.setPen(QPen(Style::right, 1.5));
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].answered > 0) {
            painter.drawEllipse(point(i), 3, 3);
        }
    }
    painter.restore();
}

// The mean seconds a question took, as a bar a day; no bar on a day without answers.
void paintSeconds(QPainter& painter, const QRectF& plot, const std::vector<Day>& days, double scale) {
    const qreal column = plot.width() / static_cast<qreal>(days.size());
    // Bars take 60% of a column, but never less than 2 pixels.
    const qreal barWidth = std::max<qreal>(2, column * 0.6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::slateLight);
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].answered == 0) {
            continue;
        }
        // Bar height is proportional to the scale: 30 s on a 60 s scale fills half the plot. The
        // cap keeps a bar inside the plot.
        const qreal height = plot.height() * std::min(1.0, days[i].meanSeconds / scale);
        const qreal centre = plot.left() + column * (static_cast<qreal>(i) + 0.5);
        painter.drawRect(QRectF(centre - barWidth / 2, plot.bottom() - height, barWidth, height));
    }
    painter.restore();
}

void paintDates(QPainter& painter, const QRectF& plot, qreal top, const std::vector<Day>& days) {
    const qreal column = plot.width() / static_cast<qreal>(days.size());
    painter.save();
    painter.setFont(Style::font(Face::Sans, 10));
    painter.setPen(Style::muted);
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Named days are those whose distance from the last is a multiple of 7: with 30 days,
        // indices 29, 22, 15, 8 and 1.
        if ((days.size() - 1 - i) % namedEvery != 0) {
            continue;
        }
        const qreal centre = plot.left() + column * (static_cast<qreal>(i) + 0.5);
        // Draws a 3-pixel tick below the baseline at each named day.
        painter.fillRect(QRectF(centre - 0.5, plot.bottom(), 1, 3), Style::muted);
        painter.drawText(QRectF(centre - 40, top, 80, datesHeight), Qt::AlignHCenter | Qt::AlignBottom,
                         days[i].date.toString(QStringLiteral("d MMM")));
    }
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const QRectF& area, const std::vector<Day>& days) {
    // A heading height of 0 draws a plain panel with no band.
    Style::drawPanel(painter, area.toRect(), 0, QString(), Style::white);
    const bool anyAnswer =
        std::any_of(days.begin(), days.end(), [](const Day& day) { return day.answered > 0; });
    if (!anyAnswer) {
        Style::drawText(painter, area.toRect(), Qt::AlignCenter, noAnswers, Style::font(Face::Sans, 15, true),
                        Style::muted);
        return;
    }
    // The inner box leaves the margin on every side, plus the axis strip on the left, 4 more
    // pixels on the right and the date strip at the bottom.
    const QRectF inside = area.adjusted(margin + axisWidth, margin, -margin - 4, -margin - datesHeight);
    // The two rows share the height left after the gap, and each gives up a title strip: an area
    // 200 high leaves 168 inside and rows of (168 − 6) / 2 − 15 = 66.
    const qreal rowHeight = (inside.height() - rowGap) / 2 - titleHeight;
    const QRectF accuracyPlot(inside.left(), inside.top() + titleHeight, inside.width(), rowHeight);
    const QRectF secondsPlot(inside.left(), accuracyPlot.bottom() + rowGap + titleHeight, inside.width(),
                             rowHeight);
    const double scale = secondsScale(days);
    paintRowFrame(painter, accuracyPlot, QStringLiteral("Right answers, % of answered"), Style::right,
                  QStringLiteral("100"), QStringLiteral("0"));
    paintRowFrame(painter, secondsPlot, QStringLiteral("Seconds per question"), Style::slate,
                  QString::number(scale), QStringLiteral("0"));
    paintSeconds(painter, secondsPlot, days, scale);
    paintAccuracy(painter, accuracyPlot, days);
    // Dates hang below the seconds row, the lower of the two, starting at its baseline.
    paintDates(painter, secondsPlot, secondsPlot.bottom(), days);
}

} // namespace ProgressChartDrawing
