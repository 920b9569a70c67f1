#include "QuestionPainter.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const ChartQuestion& chart) {
    const int used = paintInstruction(p, area, QString::fromStdString(questionText(chart)));
    const QRect titleRect(area.left(), area.top() + used + 4, area.width(), 20);
    Style::drawText(p, titleRect, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(chart.title),
                    Style::font(Face::Sans, 13, true), Style::gold);

    const int maxValue = *std::max_element(chart.values.begin(), chart.values.end());
    const int step = axisStep(maxValue);
    const int axisTop = (maxValue / step + 1) * step;
    const QRect plot(area.left() + 58, titleRect.bottom() + 12, area.width() - 78,
                     area.bottom() - titleRect.bottom() - 40);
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
