#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A data-interpretation question: a chart of yearly figures and one question about them.
// The question text is made from the same fields that compute the answer.
struct ChartQuestion {
    enum class Style { Bars, Line };
    enum class Ask { HighestMinusLowest, PercentChange };

    Style style = Style::Bars;
    std::string title;   // above the chart
    std::string measure; // what the values count, as the question names it
    std::string unit;    // the values' unit, beside the axis
    std::vector<std::string> labels;
    std::vector<int> values;
    Ask ask = Ask::HighestMinusLowest;
    int from = 0; // label indexes compared by PercentChange
    int to = 0;
    std::array<std::string, 4> captions;
};

std::string questionText(const ChartQuestion& chart);

// The answer the chart's numbers give, written as the options write numbers ("24", "-20",
// "12.5"); nothing when it takes more than two decimals.
std::optional<std::string> chartAnswer(const ChartQuestion& chart);

std::array<std::string, 4> captionsOf(const ChartQuestion& chart);
int answerIndex(const ChartQuestion& chart);
