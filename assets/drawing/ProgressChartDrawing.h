#pragma once

#include <QDate>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// The player's last days as a chart: the share of right answers as a line above, the mean seconds
// per question as bars below, one column a day. Painted in logical units on any device, so that a
// screen of two device pixels to a pixel and the paper get their own sharp drawing.
namespace ProgressChartDrawing {

struct Day {
    QDate date;
    std::int64_t answered = 0; // right or wrong; a day with none is a gap in both rows
    double accuracy = 0;       // 0 to 1
    double meanSeconds = 0;
};

// Shown in place of the chart while no day has an answer.
inline const QString noAnswers = QStringLiteral("No answers yet");

// Paints the chart of `days`, oldest first, filling `area`.
void paint(QPainter& painter, const QRectF& area, const std::vector<Day>& days);

} // namespace ProgressChartDrawing
