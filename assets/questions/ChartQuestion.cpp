/*
 * Builds the text, the answer and the answer's position for a chart question from one set of
 * fields. The answer is worked out in whole hundredths, so it stays exact, and only then is it
 * written as text the way the option captions write numbers. answerIndex looks for that text among
 * the captions.
 */
#include "ChartQuestion.h"

#include "OptionLetters.h"

#include <algorithm>

std::string questionText(const ChartQuestion& chart) {
    switch (chart.ask) {
    case ChartQuestion::Ask::HighestMinusLowest:
        return "By how much did the highest yearly " + chart.measure + " exceed the lowest (in " +
               chart.unit + ")?";
    case ChartQuestion::Ask::PercentChange:
        return "What was the percentage change in " + chart.measure + " from " +
               chart.labels.at(static_cast<std::size_t>(chart.from)) + " to " +
               chart.labels.at(static_cast<std::size_t>(chart.to)) + "?";
    }
    return {};
}

namespace {

// A number of hundredths as text, without trailing zeros: 2400 -> "24", -1250 -> "-12.5".
std::string fromHundredths(long long hundredths) {
    // The sign is taken off before dividing, so whole and fraction are both positive: -1250 gives
    // whole 12 and fraction 50, written "-12" then ".5"; 1205 keeps its zero tenth as "12.05".
    const long long whole = (hundredths < 0 ? -hundredths : hundredths) / 100;
    long long fraction = (hundredths < 0 ? -hundredths : hundredths) % 100;
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

std::optional<long long> hundredths(const ChartQuestion& chart) {
    // Nothing when there are no values or their count differs from the labels'; out-of-range from
    // or to indexes make at() throw.
    if (chart.values.empty() || chart.values.size() != chart.labels.size()) {
        return std::nullopt;
    }
    switch (chart.ask) {
    case ChartQuestion::Ask::HighestMinusLowest: {
        const auto [low, high] = std::minmax_element(chart.values.begin(), chart.values.end());
        return (static_cast<long long>(*high) - *low) * 100;
    }
    case ChartQuestion::Ask::PercentChange: {
        const long long before = chart.values.at(static_cast<std::size_t>(chart.from));
        // Scaled by 100 twice, once for percent and once for hundredths, and kept only when it
        // divides exactly: 80 to 100 gives 200000 / 80 = 2500, written "25", while 30 to 40 leaves
        // 100000 % 30 = 10 and gives nothing.
        const long long change = (chart.values.at(static_cast<std::size_t>(chart.to)) - before) * 100 * 100;
        if (before == 0 || change % before != 0) {
            return std::nullopt;
        }
        return change / before;
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> chartAnswer(const ChartQuestion& chart) {
    const std::optional<long long> value = hundredths(chart);
    return value ? std::optional<std::string>(fromHundredths(*value)) : std::nullopt;
}

std::array<std::string, 4> captionsOf(const ChartQuestion& chart) {
    return chart.captions;
}

int answerIndex(const ChartQuestion& chart) {
    const std::optional<std::string> answer = chartAnswer(chart);
    // -1 when the numbers give no answer; otherwise whatever uniqueIndexOf makes of the answer
    // among the four captions.
    return answer ? uniqueIndexOf(chart.captions, *answer) : -1;
}
