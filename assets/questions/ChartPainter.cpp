#include "QuestionPainter.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

using Style::Face;

// A round step for the value axis that gives four to eight grid lines.
int axisStep(int top) {
    for (int step : {1, 2, 5, 10, 20, 25, 50, 100}) {
        if (top / step <= 8) {
            return step;
        }
    }
    return 200;
}

// Bars or a line over a value axis, with the unit beside the axis; `area` starts under the title.
void paintAxisChart(QPainter& p, const QRect& area, const ChartQuestion& chart) {
    const int maxValue = *std::max_element(chart.values.begin(), chart.values.end());
    const int step = axisStep(maxValue);
    const int axisTop = (maxValue / step + 1) * step;
    const QRect plot(area.left() + 58, area.top() + 12, area.width() - 78, area.height() - 40);
    auto yOf = [&](double v) { return plot.bottom() - v * plot.height() / axisTop; };

    const QFont small = Style::font(Face::Sans, 11);
    p.save();
    for (int v = 0; v <= axisTop; v += step) {
        const int y = static_cast<int>(yOf(v));
        p.fillRect(QRect(plot.left(), y, plot.width(), 1), v == 0 ? Style::ink : QColor(0xDD, 0xDF, 0xE6));
        Style::drawText(p, QRect(plot.left() - 40, y - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(v), small, Style::muted);
    }
    p.translate(area.left() + 10, plot.center().y());
    p.rotate(-90);
    Style::drawText(p, QRect(-plot.height() / 2, -2, plot.height(), 16), Qt::AlignCenter,
                    QString::fromStdString(chart.unit), small, Style::muted);
    p.restore();

    const int count = static_cast<int>(chart.values.size());
    const double slot = double(plot.width()) / count;
    QPainterPath line;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const double centre = plot.left() + slot * (i + 0.5);
        const double y = yOf(chart.values[static_cast<std::size_t>(i)]);
        Style::drawText(p, QRect(int(centre - slot / 2), plot.bottom() + 4, int(slot), 18), Qt::AlignCenter,
                        QString::fromStdString(chart.labels[static_cast<std::size_t>(i)]),
                        Style::font(Face::Sans, 12, true), Style::ink);
        if (chart.style == ChartQuestion::Style::Bars) {
            const QRectF bar(centre - slot * 0.3, y, slot * 0.6, plot.bottom() - y);
            QLinearGradient fill(bar.topLeft(), bar.topRight());
            fill.setColorAt(0, Style::slateLight);
            fill.setColorAt(1, Style::slate);
            p.fillRect(bar, fill);
        } else {
            i == 0 ? line.moveTo(centre, y) : line.lineTo(centre, y);
        }
        Style::drawText(p, QRect(int(centre - slot / 2), int(y) - 22, int(slot), 18), Qt::AlignCenter,
                        QString::number(chart.values[static_cast<std::size_t>(i)]),
                        Style::font(Face::Sans, 12, true), Style::gold);
    }
    if (chart.style == ChartQuestion::Style::Line) {
        p.setPen(QPen(Style::slate, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.setBrush(Style::white);
        for (int i = 0; i < count; ++i) {
            p.drawEllipse(
                QPointF(plot.left() + slot * (i + 0.5), yOf(chart.values[static_cast<std::size_t>(i)])), 4,
                4);
        }
    }
    p.restore();
}

// Slices from twelve o'clock clockwise, with a legend that gives each slice's value.
void paintPie(QPainter& p, const QRect& area, const ChartQuestion& chart) {
    const QColor colours[] = {Style::slate,
                              Style::gold,
                              QColor(0x7A, 0x8C, 0xB8),
                              QColor(0xC9, 0xA4, 0x3A),
                              Style::muted,
                              QColor(0x2E, 0x6B, 0x6B)};
    const int total = std::accumulate(chart.values.begin(), chart.values.end(), 0);
    const int diameter = std::min(area.height() - 16, 220);
    const QRectF pie(area.left() + 40, area.top() + (area.height() - diameter) / 2.0, diameter, diameter);
    const int rowHeight = 28;
    const int legendTop =
        area.top() + (area.height() - rowHeight * static_cast<int>(chart.values.size())) / 2;
    const int legendLeft = static_cast<int>(pie.right()) + 50;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Style::white, 1.5));
    double start = 90 * 16; // Qt counts sixteenths of a degree anticlockwise from three o'clock
    for (std::size_t i = 0; i < chart.values.size(); ++i) {
        const QColor& colour = colours[i % std::size(colours)];
        const double span = -360.0 * 16 * chart.values[i] / std::max(total, 1);
        p.setBrush(colour);
        p.drawPie(pie, static_cast<int>(std::lround(start)), static_cast<int>(std::lround(span)));
        start += span;
        const QRect row(legendLeft, legendTop + static_cast<int>(i) * rowHeight, area.right() - legendLeft,
                        24);
        p.fillRect(QRect(row.left(), row.top() + 5, 14, 14), colour);
        Style::drawText(p, row.adjusted(24, 0, -90, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromStdString(chart.labels[i]), Style::font(Face::Sans, 14, true),
                        Style::ink);
        Style::drawText(p, QRect(row.right() - 150, row.top(), 80, row.height()),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(chart.values[i]),
                        Style::font(Face::Sans, 14, true), Style::gold);
    }
    p.restore();
}

// One row per chart row (or the one series), a column per label, the unit under the table.
void paintTable(QPainter& p, const QRect& area, const ChartQuestion& chart) {
    const std::vector<ChartRow> rows =
        chart.rows.empty() ? std::vector<ChartRow>{{chart.measure, chart.values}} : chart.rows;
    const int nameWidth = 150;
    const int rowHeight = 34;
    const int columns = static_cast<int>(chart.labels.size());
    const int columnWidth = std::min(90, (area.width() - 20 - nameWidth) / std::max(columns, 1));
    const int width = nameWidth + columns * columnWidth;
    const int height = rowHeight * (static_cast<int>(rows.size()) + 1);
    const QRect table(area.left() + (area.width() - width) / 2,
                      area.top() + (area.height() - height - 24) / 2, width, height);
    const QFont bold = Style::font(Face::Sans, 14, true);
    p.fillRect(QRect(table.topLeft(), QSize(width, rowHeight)), Style::slate);
    for (int c = 0; c < columns; ++c) {
        Style::drawText(
            p, QRect(table.left() + nameWidth + c * columnWidth, table.top(), columnWidth, rowHeight),
            Qt::AlignCenter, QString::fromStdString(chart.labels[static_cast<std::size_t>(c)]), bold,
            Style::white);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = table.top() + rowHeight * (static_cast<int>(r) + 1);
        p.fillRect(QRect(table.left(), top, width, rowHeight),
                   r % 2 ? QColor(0xF0, 0xF1, 0xF5) : Style::white);
        Style::drawText(p, QRect(table.left() + 12, top, nameWidth - 12, rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(rows[r].name), bold,
                        Style::ink);
        for (int c = 0; c < columns && c < static_cast<int>(rows[r].values.size()); ++c) {
            Style::drawText(p, QRect(table.left() + nameWidth + c * columnWidth, top, columnWidth, rowHeight),
                            Qt::AlignCenter, QString::number(rows[r].values[static_cast<std::size_t>(c)]),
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
    if (!chart.unit.empty()) {
        Style::drawText(p, QRect(table.left(), table.bottom() + 6, width, 18),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("All figures in %1").arg(QString::fromStdString(chart.unit)),
                        Style::font(Face::Sans, 12), Style::muted);
    }
}

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const ChartQuestion& chart) {
    const int used = paintInstruction(p, area, QString::fromStdString(questionText(chart)));
    const QRect titleRect(area.left(), area.top() + used + 4, area.width(), 20);
    Style::drawText(p, titleRect, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(chart.title),
                    Style::font(Face::Sans, 13, true), Style::gold);
    const QRect below(area.left(), titleRect.bottom(), area.width(), area.bottom() - titleRect.bottom());
    switch (chart.style) {
    case ChartQuestion::Style::Bars:
    case ChartQuestion::Style::Line:
        paintAxisChart(p, below, chart);
        break;
    case ChartQuestion::Style::Pie:
        paintPie(p, below, chart);
        break;
    case ChartQuestion::Style::Table:
        paintTable(p, below, chart);
        break;
    }
}
