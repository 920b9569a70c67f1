#include "ChartDrawing.h"

#include "QuestionInstruction.h"
#include "Style.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace ChartDrawing {

namespace {

using Style::Face;

constexpr int elisionMargin = 3;
constexpr int unitNoteHeight = 18;

// Generated figures are whole; a stray fraction is shown rounded rather than as "41.0000001".
QString whole(double value) {
    return QString::number(static_cast<qlonglong>(std::llround(value)));
}

// One line of text in `rect`: in `font` where it fits, else smaller down to three quarters of its
// size, else cut short with an ellipsis, a little way in from the rectangle's ends so that two names
// side by side stay apart. Text that fits is drawn exactly as Style::drawText does.
void drawFitted(QPainter& p, const QRect& rect, int flags, const QString& text, QFont font,
                const QColor& colour) {
    const int smallest = font.pixelSize() * 3 / 4;
    while (QFontMetrics(font).horizontalAdvance(text) > rect.width() && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    const QFontMetrics metrics(font);
    const QString shown = metrics.horizontalAdvance(text) <= rect.width()
                              ? text
                              : metrics.elidedText(text, Qt::ElideRight, rect.width() - 2 * elisionMargin);
    Style::drawText(p, rect, flags, shown, font, colour);
}

QString name(const std::string& text) {
    return QString::fromStdString(text);
}

// A round step for the value axis that gives four to eight grid lines: 1, 2, 5, 10, 20, 25, 50, 100,
// then 200, 500, 1000, 2000 and so on.
int axisStep(int top) {
    for (int step : {1, 2, 5, 10, 20, 25, 50, 100}) {
        if (top / step <= 8) {
            return step;
        }
    }
    for (int scale = 100; scale < 100'000'000; scale *= 10) {
        for (int times : {2, 5, 10}) {
            if (top / (scale * times) <= 8) {
                return scale * times;
            }
        }
    }
    return 1'000'000'000;
}

// The first series, the one a bar, line or pie chart shows, as many figures as categories, each as
// it is shown, so that a bar or a slice is the size of the figure beside it.
std::vector<double> shownValues(const Chart& chart) {
    std::vector<double> values = chart.series.empty() ? std::vector<double>() : chart.series.front().values;
    values.resize(chart.categories.size(), 0.0);
    for (double& value : values) {
        value = std::round(value);
    }
    return values;
}

// Bars or a line over a value axis, with the unit beside the axis; `area` starts under the title,
// whose text takes `title`.
void paintAxisChart(QPainter& p, const QRect& area, const Chart& chart, const QRect& title) {
    const std::vector<double> values = shownValues(chart);
    const int maxValue =
        static_cast<int>(std::max(0L, std::lround(*std::max_element(values.begin(), values.end()))));
    const int step = axisStep(maxValue);
    const QRect plot(area.left() + 58, area.top() + 12, area.width() - 78, area.height() - 40);
    int axisTop = (maxValue / step + 1) * step;
    auto yOf = [&](double v) { return plot.bottom() - v * plot.height() / axisTop; };
    const int count = static_cast<int>(values.size());
    const double slot = double(plot.width()) / count;
    // Each figure stands over its bar or point, in its slot; one that nearly reaches the axis's top
    // under the title would stand in the title's text, so the axis goes a step higher then.
    constexpr int labelRise = 22;
    auto labelPlace = [&](int i) {
        const double centre = plot.left() + slot * (i + 0.5);
        return QRect(int(centre - slot / 2), int(yOf(values[static_cast<std::size_t>(i)])) - labelRise,
                     int(slot), 18);
    };
    for (int i = 0; i < count; ++i) {
        if (labelPlace(i).intersects(title)) {
            axisTop += step;
            break;
        }
    }

    const QFont small = Style::font(Face::Sans, 11);
    p.save();
    for (int v = 0; v <= axisTop; v += step) {
        const int y = static_cast<int>(yOf(v));
        p.fillRect(QRect(plot.left(), y, plot.width(), 1), v == 0 ? Style::ink : QColor(0xDD, 0xDF, 0xE6));
        drawFitted(p, QRect(plot.left() - 40, y - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v), small, Style::muted);
    }
    p.translate(area.left() + 10, plot.center().y());
    p.rotate(-90);
    drawFitted(p, QRect(-plot.height() / 2, -2, plot.height(), 16), Qt::AlignCenter, name(chart.unit), small,
               Style::muted);
    p.restore();

    const QFont bold = Style::font(Face::Sans, 12, true);
    QPainterPath line;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double centre = plot.left() + slot * (i + 0.5);
        const double y = yOf(values[at]);
        drawFitted(p, QRect(int(centre - slot / 2), plot.bottom() + 4, int(slot), 18), Qt::AlignCenter,
                   name(chart.categories[at]), bold, Style::ink);
        if (chart.kind == Chart::Kind::Bar) {
            const QRectF bar(centre - slot * 0.3, y, slot * 0.6, plot.bottom() - y);
            QLinearGradient fill(bar.topLeft(), bar.topRight());
            fill.setColorAt(0, Style::slateLight);
            fill.setColorAt(1, Style::slate);
            p.fillRect(bar, fill);
        } else {
            i == 0 ? line.moveTo(centre, y) : line.lineTo(centre, y);
        }
        drawFitted(p, labelPlace(i), Qt::AlignCenter, whole(values[at]), bold, Style::gold);
    }
    if (chart.kind == Chart::Kind::Line) {
        p.setPen(QPen(Style::slate, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.setBrush(Style::white);
        for (int i = 0; i < count; ++i) {
            p.drawEllipse(QPointF(plot.left() + slot * (i + 0.5), yOf(values[static_cast<std::size_t>(i)])),
                          4, 4);
        }
    }
    p.restore();
}

// "All figures in crore rupees", under a table or a pie's legend; nothing without a unit.
void paintUnitNote(QPainter& p, const QRect& rect, const Chart& chart) {
    if (!chart.unit.empty()) {
        drawFitted(p, rect, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("All figures in %1").arg(name(chart.unit)), Style::font(Face::Sans, 12),
                   Style::muted);
    }
}

// Slices from twelve o'clock clockwise, with a legend that gives each slice's value.
void paintPie(QPainter& p, const QRect& area, const Chart& chart) {
    const QColor colours[] = {Style::slate,
                              Style::gold,
                              QColor(0x7A, 0x8C, 0xB8),
                              QColor(0xC9, 0xA4, 0x3A),
                              Style::muted,
                              QColor(0x2E, 0x6B, 0x6B)};
    const std::vector<double> values = shownValues(chart);
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    const int diameter = std::min(area.height() - 16, 220);
    const QRectF pie(area.left() + 40, area.top() + (area.height() - diameter) / 2.0, diameter, diameter);
    // The legend's rows close up in a short place, so that the unit's note under them stays inside it.
    const int rows = std::max(static_cast<int>(values.size()), 1);
    const int rowHeight = std::clamp((area.height() - unitNoteHeight) / rows, 20, 28);
    const int legendTop = std::max(area.top(), std::min(area.top() + (area.height() - rowHeight * rows) / 2,
                                                        area.bottom() - unitNoteHeight - rowHeight * rows));
    const int legendLeft = static_cast<int>(pie.right()) + 50;
    const QFont bold = Style::font(Face::Sans, 14, true);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Style::white, 1.5));
    double start = 90 * 16; // Qt counts sixteenths of a degree anticlockwise from three o'clock
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QColor& colour = colours[i % std::size(colours)];
        const double span = -360.0 * 16 * values[i] / std::max(total, 1.0);
        p.setBrush(colour);
        p.drawPie(pie, static_cast<int>(std::lround(start)), static_cast<int>(std::lround(span)));
        start += span;
        const QRect row(legendLeft, legendTop + static_cast<int>(i) * rowHeight, area.right() - legendLeft,
                        std::min(rowHeight, 24));
        p.fillRect(QRect(row.left(), row.center().y() - 6, 14, 14), colour);
        drawFitted(p, row.adjusted(24, 0, -90, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   name(chart.categories[i]), bold, Style::ink);
        drawFitted(p, QRect(row.right() - 150, row.top(), 80, row.height()),
                   Qt::AlignRight | Qt::AlignVCenter, whole(values[i]), bold, Style::gold);
    }
    p.restore();
    const int legendBottom = legendTop + rowHeight * static_cast<int>(values.size());
    paintUnitNote(p, QRect(legendLeft, legendBottom, area.right() - legendLeft, unitNoteHeight), chart);
}

// One row per series, a column per category, the unit under the table.
void paintTable(QPainter& p, const QRect& area, const Chart& chart) {
    const int nameWidth = 150;
    const int rows = static_cast<int>(chart.series.size()) + 1;
    // The rows close up in a short place, so that the table stays under its title and the unit's note
    // under the table.
    constexpr int noteSpace = unitNoteHeight + 6;
    constexpr int titleGap = 6;
    const int rowHeight = std::clamp((area.height() - noteSpace - titleGap) / rows, 22, 34);
    const int columns = static_cast<int>(chart.categories.size());
    const int columnWidth = std::min(90, (area.width() - 20 - nameWidth) / std::max(columns, 1));
    const int width = nameWidth + columns * columnWidth;
    const int height = rowHeight * rows;
    const QRect table(area.left() + (area.width() - width) / 2,
                      area.top() + std::max(titleGap, (area.height() - height - noteSpace) / 2), width,
                      height);
    const QFont bold = Style::font(Face::Sans, 14, true);
    p.fillRect(QRect(table.topLeft(), QSize(width, rowHeight)), Style::slate);
    for (int c = 0; c < columns; ++c) {
        drawFitted(p, QRect(table.left() + nameWidth + c * columnWidth, table.top(), columnWidth, rowHeight),
                   Qt::AlignCenter, name(chart.categories[static_cast<std::size_t>(c)]), bold, Style::white);
    }
    for (std::size_t r = 0; r < chart.series.size(); ++r) {
        const Chart::Series& row = chart.series[r];
        const int top = table.top() + rowHeight * (static_cast<int>(r) + 1);
        p.fillRect(QRect(table.left(), top, width, rowHeight),
                   r % 2 ? QColor(0xF0, 0xF1, 0xF5) : Style::white);
        drawFitted(p, QRect(table.left() + 12, top, nameWidth - 12, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, name(row.name), bold, Style::ink);
        for (int c = 0; c < columns && c < static_cast<int>(row.values.size()); ++c) {
            drawFitted(p, QRect(table.left() + nameWidth + c * columnWidth, top, columnWidth, rowHeight),
                       Qt::AlignCenter, whole(row.values[static_cast<std::size_t>(c)]),
                       Style::font(Face::Sans, 14), Style::ink);
        }
    }
    p.save();
    p.setPen(Style::line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(table.adjusted(0, 0, -1, -1));
    for (int c = 0; c < columns; ++c) {
        const int x = table.left() + nameWidth + c * columnWidth;
        p.drawLine(x, table.top() + rowHeight, x, table.bottom());
    }
    p.restore();
    paintUnitNote(p, QRect(table.left(), table.bottom() + 6, width, unitNoteHeight), chart);
}

} // namespace

void paint(QPainter& p, const QRect& area, const Chart& chart) {
    const QRect titleRect(area.left(), area.top() + 4, area.width(), 20);
    const QFont titleFont = Style::font(Face::Sans, 13, true);
    drawFitted(p, titleRect, Qt::AlignHCenter | Qt::AlignVCenter, name(chart.title), titleFont, Style::gold);
    const int titleWidth = std::min(
        titleRect.width(), QFontMetrics(titleFont).horizontalAdvance(name(chart.title)) + 2 * elisionMargin);
    const QRect titleText(titleRect.center().x() - titleWidth / 2, titleRect.top(), titleWidth,
                          chart.title.empty() ? 0 : titleRect.height());
    if (chart.categories.empty() || chart.series.empty()) {
        return;
    }
    const QRect below(area.left(), titleRect.bottom(), area.width(), area.bottom() - titleRect.bottom());
    switch (chart.kind) {
    case Chart::Kind::Bar:
    case Chart::Kind::Line:
        paintAxisChart(p, below, chart, titleText);
        break;
    case Chart::Kind::Pie:
        paintPie(p, below, chart);
        break;
    case Chart::Kind::Table:
        paintTable(p, below, chart);
        break;
    }
}

QImage picture(const Chart& chart, const QString& stem, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Style::white);
    QPainter p(&image);
    const QRect area(QPoint(0, 0), size);
    const int used = stem.isEmpty() ? 0 : paintInstruction(p, area, stem);
    paint(p, area.adjusted(0, used, 0, 0), chart);
    return image;
}

} // namespace ChartDrawing

QPixmap questionChart(const Chart& chart, const QString& stem, QSize size, qreal ratio) {
    return QPixmap::fromImage(ChartDrawing::picture(chart, stem, size, ratio));
}

QPixmap questionChart(const Chart& chart, QSize size, qreal ratio) {
    return questionChart(chart, QString(), size, ratio);
}
