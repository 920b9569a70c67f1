/*
 * Turns a chart question into a picture: the question text goes at the top of the area, and the
 * chart drawing fills what is left below it, from a Chart built out of the question's fields.
 */
#include "ChartDrawing.h"
#include "QuestionPainter.h"

namespace {

// The bank's chart as the chart drawing takes it: a table's rows, or the one series of its values.
Chart drawnChart(const ChartQuestion& question) {
    // Each of the question's styles picks the chart kind of the same name; the title, the unit and
    // the labels (as categories) carry over unchanged.
    Chart chart;
    switch (question.style) {
    case ChartQuestion::Style::Bars:
        chart.kind = Chart::Kind::Bar;
        break;
    case ChartQuestion::Style::Line:
        chart.kind = Chart::Kind::Line;
        break;
    case ChartQuestion::Style::Pie:
        chart.kind = Chart::Kind::Pie;
        break;
    case ChartQuestion::Style::Table:
        chart.kind = Chart::Kind::Table;
        break;
    }
    chart.title = question.title;
    chart.unit = question.unit;
    chart.categories = question.labels;
    const auto series = [](const std::string& name, const std::vector<int>& values) {
        return Chart::Series{name, std::vector<double>(values.begin(), values.end())};
    };
    // Without rows the chart has a single series named after the measure; with rows, each row
    // becomes its own series, its whole numbers widened to doubles.
    if (question.rows.empty()) {
        chart.series.push_back(series(question.measure, question.values));
    }
    for (const ChartRow& row : question.rows) {
        chart.series.push_back(series(row.name, row.values));
    }
    return chart;
}

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const ChartQuestion& chart) {
    const int used = paintInstruction(p, area, QString::fromStdString(questionText(chart)));
    ChartDrawing::paint(p, area.adjusted(0, used, 0, 0), drawnChart(chart));
}
