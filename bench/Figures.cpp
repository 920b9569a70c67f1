#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

enum class Goal { None, WithinFloorRatio, Below };
enum class Source { StartUp, Controls, Display };

struct Row {
    const char* title;
    const char* unit;
    Source source; // the figure's runs; start-up and controls figures have the minimal program's floor
    const char* key;
    const char* floorKey;
    Goal goal;
    double limit;
};

constexpr double startRatio = 1.3;
constexpr double displayLimitMs = 5.0;

const Row rows[] = {
    {"launch -> splash window shown", "ms", Source::StartUp, "splash_shown_ms", "window_shown_ms",
     Goal::WithinFloorRatio, startRatio},
    {"splash timer -> main window shown", "ms", Source::StartUp, "main_shown_ms", "second_window_shown_ms",
     Goal::WithinFloorRatio, startRatio},
    {"launch -> main window, less splash's 2 s", "ms", Source::StartUp, "start_shown_ms", "window_shown_ms",
     Goal::WithinFloorRatio, startRatio},
    {"peak resident memory after a run", "MiB", Source::StartUp, "peak_rss_mib", "peak_rss_mib",
     Goal::WithinFloorRatio, startRatio},
    {"  its controls alone, no picture", "MiB", Source::Controls, "controls_peak_rss_mib", "peak_rss_mib",
     Goal::None, 0},
    {"display, text question", "ms", Source::Display, "display_text_ms", "label_text_ms", Goal::None, 0},
    {"display, picture question", "ms", Source::Display, "display_picture_ms", "label_picture_ms",
     Goal::Below, displayLimitMs},
    {"display + paint, picture question", "ms", Source::Display, "display_picture_painted_ms",
     "label_picture_painted_ms", Goal::Below, displayLimitMs},
};

struct Summary {
    bool present = false;
    double min = 0;
    double median = 0;
    double max = 0;
};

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
    std::snprintf(text, sizeof text, value < 1 ? "%.3g" : "%.2f", value);
    return text;
}

// "12.34 (11.00-15.20)" for start-up figures, the median alone for the display's.
std::string shown(const Summary& summary, bool withRange) {
    if (!summary.present) {
        return "missing";
    }
    std::string text = number(summary.median);
    if (withRange && summary.min != summary.max) {
        text += " (" + number(summary.min) + "-" + number(summary.max) + ")";
    }
    return text;
}

std::string goalText(const Row& row) {
    char text[32];
    switch (row.goal) {
    case Goal::WithinFloorRatio:
        std::snprintf(text, sizeof text, "<= %.1f x floor", row.limit);
        return text;
    case Goal::Below:
        std::snprintf(text, sizeof text, "< %.0f %s", row.limit, row.unit);
        return text;
    case Goal::None:
        break;
    }
    return "-";
}

const char* verdict(const Row& row, double value, double ratio) {
    switch (row.goal) {
    case Goal::WithinFloorRatio:
        return ratio <= row.limit ? "met" : "NOT met";
    case Goal::Below:
        return value < row.limit ? "met" : "NOT met";
    case Goal::None:
        break;
    }
    return "-";
}

} // namespace

void printFigureTable(const BenchSamples& samples, int runs) {
    std::printf("%-42s %-4s %-24s %-24s %6s  %-16s %s\n", "figure", "unit", "Quor-vex 4.0", "floor", "ratio",
                "goal", "verdict");
    for (const Row& row : rows) {
        const bool display = row.source == Source::Display;
        const Summary value = summarise(row.source == Source::StartUp    ? samples.program
                                        : row.source == Source::Controls ? samples.controls
                                                                         : samples.displayed,
                                        row.key);
        const Summary floor = summarise(display ? samples.displayed : samples.minimal, row.floorKey);
        const bool both = value.present && floor.present && floor.median > 0;
        const double ratio = both ? value.median / floor.median : 0;
        char ratioText[16] = "-";
        if (both) {
            std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
        }
        std::printf("%-42s %-4s %-24s %-24s %6s  %-16s %s\n", row.title, row.unit,
                    shown(value, !display).c_str(), shown(floor, !display).c_str(), ratioText,
                    goalText(row).c_str(), both ? verdict(row, value.median, ratio) : "no figure");
    }
    std::printf(
        "\nStart-up figures: median (min-max) of %d starts of each program, taken in turn.\n"
        "Display figures: median of the benchmark's repetitions.\n"
        "Floors: the minimal program (QApplication and one QLabel window): launch to its window shown, "
        "and its peak\nmemory then; for the hand-over, creating and showing a second QLabel window in "
        "it; for display, setting\nthe texts of a label and four option buttons, and reading the same "
        "605 x 385 JPEG into a label.\nControls alone: a window of the main window's size with the same "
        "kinds of controls and fonts, no picture.\n",
        runs);
}
