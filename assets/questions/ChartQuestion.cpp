#include "ChartQuestion.h"

#include "OptionLetters.h"

#include <algorithm>

std::string questionText(const ChartQuestion& chart) {
    switch (chart.ask) {
    case ChartQuestion::Ask::HighestMinusLowest:
        return "By how much did the highest yearly " + chart.measure + " exceed the lowest (in " + chart.unit +
               ")?";
    case ChartQuestion::Ask::PercentChange:
        return "What was the percentage change in " + chart.measure + " from " + chart.labels.at(chart.from) +
               " to " + chart.labels.at(chart.to) + "?";
    }
    return {};
}

std::optional<int> chartValue(const ChartQuestion& chart) {
    if (chart.values.empty() || chart.values.size() != chart.labels.size()) {
        return std::nullopt;
    }
    switch (chart.ask) {
    case ChartQuestion::Ask::HighestMinusLowest: {
        const auto [low, high] = std::minmax_element(chart.values.begin(), chart.values.end());
        return *high - *low;
    }
    case ChartQuestion::Ask::PercentChange: {
        const int before = chart.values.at(chart.from);
        const int change = (chart.values.at(chart.to) - before) * 100;
        if (before == 0 || change % before != 0) {
            return std::nullopt;
        }
        return change / before;
    }
    }
    return std::nullopt;
}

std::array<std::string, 4> captionsOf(const ChartQuestion& chart) { return chart.captions; }

int answerIndex(const ChartQuestion& chart) {
    const std::optional<int> value = chartValue(chart);
    return value ? uniqueIndexOf(chart.captions, std::to_string(*value)) : -1;
}
