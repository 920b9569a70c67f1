#pragma once

#include "ProgressChartDrawing.h"

#include <QWidget>

#include <vector>

// The chart of the player's last days, drawn afresh at the screen's own density on every paint.
class ProgressChart : public QWidget {
public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void setDays(std::vector<ProgressChartDrawing::Day> days);
    const std::vector<ProgressChartDrawing::Day>& days() const { return days_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ProgressChartDrawing::Day> days_;
};
