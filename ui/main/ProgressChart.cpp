/*
 * Keeps the days it is given and, on every paint, hands them to ProgressChartDrawing with the
 * widget's whole rectangle.
 */
#include "ProgressChart.h"

#include <QPainter>

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {}

void ProgressChart::setDays(std::vector<ProgressChartDrawing::Day> days) {
    days_ = std::move(days);
    update();
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ProgressChartDrawing::paint(painter, rect(), days_);
}
