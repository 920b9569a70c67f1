/*
 * Builds the summary table from the samples the launcher gathered. Each row names a figure in one
 * sample set and, usually, a floor figure in another. summarise reduces each figure to its min,
 * median and max. printFigureTable then walks the rows in order: it prints both summaries and the
 * ratio of their medians, and judges the row's goal through goalText and verdict. A closing note
 * explains the sources.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// WithinFloorRatio compares the ratio of medians to `limit`, and WithinFloorPlus compares the
// figure to the floor median plus `limit`. Below and Near look at the figure alone; None gives no
// verdict.
enum class Goal { None, WithinFloorRatio, Below, Near, WithinFloorPlus };
// NoFloor maps to no sample set, and in `rows` it appears only as a floorSource.
enum class Source { Program, Minimal, Controls, Display, Loop, NoFloor };

struct Row {
    const char* title;
    const char* unit;
    Source source; // the samples the figure comes from
    const char* key;
    Source floorSource;
    const char* floorKey;
    Goal goal;
    double limit;        // the ratio, the bound, or the margin over the floor of the goal
    // Only the Near row sets this; every other row leaves it 0.
    double target = 0.0; // Near: the value the figure is to be within `limit` of
};

// A figure may be up to 30% above its floor: a 200 ms floor allows 260 ms.
constexpr double startRatio = 1.3;
constexpr double controlsRatio = 1.1;
constexpr double displayLimitMs = 5.0;
constexpr double splashMs = 2000.0;
// The splash hand-over is met when its median lies within 1990–2010 ms.
constexpr double splashToleranceMs = 10.0;
constexpr double growthLimitMiB = 1.0;
constexpr double manyRowsMarginMs = 3.0;

// Rows print in this order; a title starting with two spaces reads as a detail of the row above. A
// key may repeat across sets, as peak_rss_mib does in Program and Minimal.
const Row rows[] = {
    {"launch -> splash window shown", "ms", Source::Program, "splash_shown_ms", Source::Minimal,
     "window_shown_ms", Goal::WithinFloorRatio, startRatio},
    {"splash shown -> main window shown", "ms", Source::Program, "splash_to_main_ms", Source::NoFloor, "",
     Goal::Near, splashToleranceMs, splashMs},
    {"  splash timer -> main window shown", "ms", Source::Program, "main_shown_ms", Source::Minimal,
     "second_window_shown_ms", Goal::WithinFloorRatio, startRatio},
    {"launch -> main window, less splash's 2 s", "ms", Source::Program, "start_shown_ms", Source::Minimal,
     "window_shown_ms", Goal::WithinFloorRatio, startRatio},
    {"peak resident memory after a run", "MiB", Source::Program, "peak_rss_mib", Source::Minimal,
     "peak_rss_mib", Goal::WithinFloorRatio, startRatio},
    {"  against the controls alone", "MiB", Source::Program, "peak_rss_mib", Source::Controls,
     "controls_peak_rss_mib", Goal::WithinFloorRatio, controlsRatio},
    {"  its controls alone, no picture", "MiB", Source::Controls, "controls_peak_rss_mib", Source::Minimal,
     "peak_rss_mib", Goal::None, 0},
    {"resident memory after the last run", "MiB", Source::Loop, "rss_after_runs_mib", Source::Loop,
     "rss_after_one_run_mib", Goal::None, 0},
    {"  less after the first run", "MiB", Source::Loop, "rss_growth_mib", Source::NoFloor, "", Goal::Below,
     growthLimitMiB},
    {"display, text question", "ms", Source::Display, "display_text_ms", Source::Display, "label_text_ms",
     Goal::None, 0},
    {"display, picture question", "ms", Source::Display, "display_picture_ms", Source::Display,
     "label_picture_ms", Goal::Below, displayLimitMs},
    {"display + paint, picture question", "ms", Source::Display, "display_picture_painted_ms",
     Source::Display, "label_picture_painted_ms", Goal::Below, displayLimitMs},
    {"High Scores shown, 75 best runs", "ms", Source::Display, "highscores_75_ms", Source::Display,
     "highscores_empty_ms", Goal::None, 0},
    {"High Scores shown, 1,000 best runs", "ms", Source::Display, "highscores_1000_ms", Source::Display,
     "highscores_empty_ms", Goal::WithinFloorPlus, manyRowsMarginMs},
};

struct Summary {
    bool present = false;
    double min = 0;
    double median = 0;
    double max = 0;
};

// Sorts a copy. An even count averages the two middle values: {4,1,3,2} sorts to 1,2,3,4, giving
// median (2+3)/2 = 2.5, min 1 and max 4. A missing or empty key gives present = false.
Summary summarise(const Samples& samples, const char* key) {
    const auto found = samples.find(key);
    if (found == samples.end() || found->second.empty()) {
        return {};
    }
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {true, values.front(), median, values.back()};
}

// Two decimals, or three significant digits below 1.
std::string number(double value) {
    char text[32];
    // Values below 1, negatives included, use %.3g, so 0.01234 prints as "0.0123"; 12.5 prints as
    // "12.50".
    std::snprintf(text, sizeof text, value < 1 ? "%.3g" : "%.2f", value);
    return text;
}

// "12.34 (11.00-15.20)" for start-up figures, the median alone for the display's.
std::string shown(const Summary& summary, bool withRange) {
    if (!summary.present) {
        return "missing";
    }
    std::string text = number(summary.median);
    // A single sample, or identical ones, shows no range.
    if (withRange && summary.min != summary.max) {
        text += " (" + number(summary.min) + "-" + number(summary.max) + ")";
    }
    return text;
}

std::string goalText(const Row& row) {
    char text[32];
    // Near prints "2000 +- 10 ms", and a 1.3 ratio prints "<= 1.3 x floor".
    switch (row.goal) {
    case Goal::Near:
        std::snprintf(text, sizeof text, "%.0f +- %.0f %s", row.target, row.limit, row.unit);
        return text;
    case Goal::WithinFloorRatio:
        std::snprintf(text, sizeof text, "<= %.1f x floor", row.limit);
        return text;
    case Goal::Below:
        std::snprintf(text, sizeof text, "< %.0f %s", row.limit, row.unit);
        return text;
    case Goal::WithinFloorPlus:
        std::snprintf(text, sizeof text, "<= floor + %.0f %s", row.limit, row.unit);
        return text;
    case Goal::None:
        break;
    }
    return "-";
}

// `floor` matters only to WithinFloorPlus and `ratio` only to WithinFloorRatio. With a 4.0 ms
// floor and margin 3, the 1,000-row figure is met at 7.0 ms or less.
const char* verdict(const Row& row, double value, double floor, double ratio) {
    switch (row.goal) {
    case Goal::WithinFloorRatio:
        return ratio <= row.limit ? "met" : "NOT met";
    case Goal::Below:
        return value < row.limit ? "met" : "NOT met";
    case Goal::Near:
        return std::abs(value - row.target) <= row.limit ? "met" : "NOT met";
    case Goal::WithinFloorPlus:
        return value <= floor + row.limit ? "met" : "NOT met";
    case Goal::None:
        break;
    }
    return "-";
}

// Only floorSource ever takes NoFloor in `rows`, so the lookup of each row's own source always
// finds a set.
const Samples* samplesOf(const BenchSamples& samples, Source source) {
    switch (source) {
    case Source::Program:
        return &samples.program;
    case Source::Minimal:
        return &samples.minimal;
    case Source::Controls:
        return &samples.controls;
    case Source::Display:
        return &samples.displayed;
    case Source::Loop:
        return &samples.loop;
    case Source::NoFloor:
        break;
    }
    return nullptr;
}

} // namespace

void printFigureTable(const BenchSamples& samples, int runs, int loopRuns) {
    const Summary pressed = summarise(samples.loop, "boxes_pressed");
    // The median of boxes pressed, truncated to int and 0 when absent, appears only in the closing
    // note.
    const int boxes = pressed.present ? static_cast<int>(pressed.median) : 0;
    std::printf("%-42s %-4s %-27s %-24s %6s  %-16s %s\n", "figure", "unit", "Quor-vex 4.0", "floor", "ratio",
                "goal", "verdict");
    for (const Row& row : rows) {
        // Display rows show the median alone; the start-up and memory rows add their range.
        const bool display = row.source == Source::Display;
        const Summary value = summarise(*samplesOf(samples, row.source), row.key);
        const Samples* floorSamples = samplesOf(samples, row.floorSource);
        const Summary floor = floorSamples != nullptr ? summarise(*floorSamples, row.floorKey) : Summary{};
        // A zero floor median yields no ratio rather than a division by zero; the ratio column
        // then shows "-".
        const bool both = value.present && floor.present && floor.median > 0;
        const double ratio = both ? value.median / floor.median : 0;
        char ratioText[16] = "-";
        if (both) {
            std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
        }
        const bool againstFloor = row.goal == Goal::WithinFloorRatio || row.goal == Goal::WithinFloorPlus;
        // Floor goals need both medians, and the others need only the figure. With the figure
        // present, a None goal prints "-"; without it, any goal prints "no figure".
        const bool judged = againstFloor ? both : value.present;
        // The c_str results of the temporary strings stay valid until printf returns, because
        // temporaries last to the end of the full expression.
        std::printf(
            "%-42s %-4s %-27s %-24s %6s  %-16s %s\n", row.title, row.unit, shown(value, !display).c_str(),
            floorSamples != nullptr ? shown(floor, !display).c_str() : "-", ratioText, goalText(row).c_str(),
            judged ? verdict(row, value.median, floor.median, ratio) : "no figure");
    }
    std::printf(
        "\nStart-up figures: median (min-max) of %d starts of each program, taken in turn. The splash "
        "window's own\ntimer hands over; each start then plays one run through the real message boxes, "
        "pressed by their\nbuttons.\n"
        "Memory after runs: one start playing %d runs alike, %d boxes in all.\n"
        "Display figures: median of the benchmark's repetitions.\n"
        "Floors: the minimal program (QApplication and one QLabel window): launch to its window shown, "
        "and its peak\nmemory then; for the hand-over, creating and showing a second QLabel window in "
        "it; for display, setting\nthe texts of a label and four option buttons, and reading the same "
        "605 x 385 JPEG into a label.\nControls alone: a window of the main window's size with the same "
        "kinds of controls and fonts, no picture.\n",
        runs, loopRuns, boxes);
}
