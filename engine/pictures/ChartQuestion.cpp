/*
 * Builds a chart question's text and works out its answer from the chart's values, in hundredths,
 * so that percentages to two places stay exact integers. It then finds the caption whose number
 * equals that answer. A table with rows is read as the column sums of its rows. When no exact
 * answer exists, chartAnswer gives nothing and answerIndex gives -1.
 */
#include "ChartQuestion.h"

#include "OptionLetters.h"

#include <algorithm>
#include <numeric>

namespace {

const std::string& labelAt(const ChartQuestion& chart, int index) {
    // at() throws std::out_of_range for an index outside the labels.
    return chart.labels.at(static_cast<std::size_t>(index));
}

std::string inUnit(const ChartQuestion& chart) {
    // An empty unit adds no bracket at all.
    return chart.unit.empty() ? std::string() : " (in " + chart.unit + ")";
}

// "Tea and Coffee", "Tea, Coffee and Juice"; a table's rows named as one combined measure.
std::string measureOf(const ChartQuestion& chart) {
    if (chart.rows.size() < 2) {
        return chart.measure;
    }
    std::string names;
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        // There is no separator before the first name, " and " before the last, and ", " between
        // the others.
        names += (i == 0 ? "" : i + 1 == chart.rows.size() ? " and " : ", ") + chart.rows[i].name;
    }
    return "the combined " + chart.measure + " of " + names;
}

} // namespace

std::string questionText(const ChartQuestion& chart) {
    switch (chart.ask) {
    case ChartQuestion::Ask::HighestMinusLowest:
        // This question names chart.measure alone, even for a table with rows.
        return "By how much did the highest yearly " + chart.measure + " exceed the lowest" + inUnit(chart) +
               "?";
    case ChartQuestion::Ask::PercentChange:
        return "What was the percentage change in " + measureOf(chart) + " from " +
               labelAt(chart, chart.from) + " to " + labelAt(chart, chart.to) + "?";
    case ChartQuestion::Ask::Difference:
        return "What is the difference between the " + chart.measure + " in " + labelAt(chart, chart.from) +
               " and in " + labelAt(chart, chart.to) + inUnit(chart) + "?";
    case ChartQuestion::Ask::Sum:
        return "What is the total " + chart.measure + " in " + labelAt(chart, chart.from) + " and " +
               labelAt(chart, chart.to) + " together" + inUnit(chart) + "?";
    case ChartQuestion::Ask::ShareOfTotal:
        return "What percentage of the total " + chart.measure + " is in " + labelAt(chart, chart.from) + "?";
    }
    return {};
}

std::vector<int> readValues(const ChartQuestion& chart) {
    if (chart.rows.empty()) {
        return chart.values;
    }
    std::vector<int> totals(chart.labels.size(), 0);
    for (const ChartRow& row : chart.rows) {
        // A row whose length differs from the labels makes the whole read empty, which hundredths
        // takes as no answer.
        if (row.values.size() != totals.size()) {
            return {};
        }
        std::transform(totals.begin(), totals.end(), row.values.begin(), totals.begin(), std::plus<>());
    }
    return totals;
}

namespace {

// A number of hundredths as text, without trailing zeros: 2400 -> "24", -1250 -> "-12.5".
std::string fromHundredths(long long hundredths) {
    // The magnitude is split and the sign added after: -1250 gives 12 and 50, so "-12.5"; 1205
    // gives "12.05".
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

// part / whole in hundredths of a percent, when that is a whole number of them.
std::optional<long long> percentInHundredths(long long part, long long whole) {
    // Only exact results pass: 1 of 8 gives 1250, so "12.5", while 1 of 3 leaves a remainder and
    // gives nothing. A zero whole also gives nothing.
    if (whole == 0 || (part * 100 * 100) % whole != 0) {
        return std::nullopt;
    }
    return part * 100 * 100 / whole;
}

std::optional<long long> hundredths(const ChartQuestion& chart) {
    const std::vector<int> values = readValues(chart);
    // A size check here guards every at() below as well as the table rows.
    if (values.empty() || values.size() != chart.labels.size()) {
        return std::nullopt;
    }
    auto at = [&](int index) { return static_cast<long long>(values.at(static_cast<std::size_t>(index))); };
    switch (chart.ask) {
    case ChartQuestion::Ask::HighestMinusLowest: {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return (static_cast<long long>(*high) - *low) * 100;
    }
    case ChartQuestion::Ask::PercentChange:
        // The change is relative to the from value: 80 to 90 gives 10 × 10000 / 80 = 1250, or
        // "12.5".
        return percentInHundredths(at(chart.to) - at(chart.from), at(chart.from));
    case ChartQuestion::Ask::Difference:
        // The difference is always given as a positive size, whichever of the two is larger.
        return (at(chart.from) > at(chart.to) ? at(chart.from) - at(chart.to)
                                              : at(chart.to) - at(chart.from)) *
               100;
    case ChartQuestion::Ask::Sum:
        return (at(chart.from) + at(chart.to)) * 100;
    case ChartQuestion::Ask::ShareOfTotal:
        // The 0LL seed sums the values as long long.
        return percentInHundredths(at(chart.from), std::accumulate(values.begin(), values.end(), 0LL));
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

namespace {

// A caption such as "-12.5" or "15.0" in hundredths; nothing for text that is no such number.
std::optional<long long> captionHundredths(const std::string& caption) {
    // A caption is accepted with an optional minus, 1 to 12 whole digits and, after a point, 1 or
    // 2 more. "15.0" gives 1500 and "-3" gives -300, while "3.", "+3" and an empty caption give
    // nothing. The 12-digit cap keeps stoll and the ×100 within long long.
    const bool negative = !caption.empty() && caption.front() == '-';
    const std::string digits = caption.substr(negative ? 1 : 0);
    const auto point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    const auto allDigits = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 12 || fraction.size() > 2 || !allDigits(whole) ||
        !allDigits(fraction) || (point != std::string::npos && fraction.empty())) {
        return std::nullopt;
    }
    // The fraction is padded to two digits: "5" reads as 50 and "05" as 5.
    const long long value = std::stoll(whole) * 100 + std::stoll((fraction + "00").substr(0, 2));
    return negative ? -value : value;
}

} // namespace

// Options write the answer in the format they share ("15.0" beside "12.5"), so they are compared as numbers.
int answerIndex(const ChartQuestion& chart) {
    const std::optional<long long> answer = hundredths(chart);
    if (!answer) {
        // With no exact answer there is no right option.
        return -1;
    }
    std::array<std::optional<long long>, 4> values;
    std::transform(chart.captions.begin(), chart.captions.end(), values.begin(), captionHundredths);
    // A caption that is not a number joins the search as an empty optional, and that never equals
    // the answer.
    return uniqueIndexOf(values, std::optional<long long>(*answer));
}
