#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A row of a table chart: its name and one value per label.
struct ChartRow {
    std::string name;
    std::vector<int> values;
};

// A data-interpretation question: a chart of figures and one question about them.
// The question text is made from the same fields that compute the answer.
struct ChartQuestion {
    enum class Style { Bars, Line, Pie, Table };
    enum class Ask {
        HighestMinusLowest, // the highest value less the lowest
        PercentChange,      // from the value at `from` to the value at `to`, in percent
        Difference,         // between the values at `from` and `to`, whichever is larger
        Sum,                // of the values at `from` and `to`
        ShareOfTotal,       // the value at `from` as a percentage of all values together
    };

    Style style = Style::Bars;
    std::string title;   // above the chart
    std::string measure; // what the values count, as the question names it
    std::string unit;    // the values' unit, beside the axis and in the question; may be empty
    std::vector<std::string> labels;
    std::vector<int> values; // one per label; a table with rows leaves it empty
    // A table's rows; the value the question reads at a label is then the rows' total there.
    std::vector<ChartRow> rows;
    Ask ask = Ask::HighestMinusLowest;
    int from = 0; // label indexes the question reads
    int to = 0;
    std::array<std::string, 4> captions;
};

std::string questionText(const ChartQuestion& chart);

// The value at each label that the question reads: `values`, or the rows' totals.
std::vector<int> readValues(const ChartQuestion& chart);

// The answer the chart's numbers give, written as the options write numbers ("24", "-20",
// "12.5"); nothing when it takes more than two decimals.
std::optional<std::string> chartAnswer(const ChartQuestion& chart);

std::array<std::string, 4> captionsOf(const ChartQuestion& chart);
int answerIndex(const ChartQuestion& chart);
