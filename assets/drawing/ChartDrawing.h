#pragma once

#include "Chart.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// A chart as the question pictures draw it: its title, then bars or a line over a value axis, a pie
// with its legend, or a table. The bank's pictures are painted through it when the build draws them,
// and a generated question's chart when the window shows it, so that the two look alike.
namespace ChartDrawing {

// Paints the title and the chart inside `area`, in logical units on any device. Figures show as whole
// numbers with the unit beside them; a name too long for its place is drawn smaller, then cut short.
void paint(QPainter& painter, const QRect& area, const Chart& chart);

// The question picture of a chart: `stem` as a bank picture's instruction, then the chart; white,
// `size` in pixels, drawn at `ratio` device pixels to a pixel. An empty stem leaves the chart alone.
QImage picture(const Chart& chart, const QString& stem, QSize size, qreal ratio);

} // namespace ChartDrawing

// The picture a question with a chart shows in place of a bank picture, for every window that shows
// one: the question's text at the top, the chart below it.
QPixmap questionChart(const Chart& chart, const QString& stem, QSize size, qreal ratio);
// The chart alone, its title at the top.
QPixmap questionChart(const Chart& chart, QSize size, qreal ratio);
