#pragma once

#include <string>
#include <vector>

// Data behind a chart that the window draws at run time (a generated Data Interpretation question).
// Generated charts hold whole numbers only, so that every figure a question asks is exact.
struct Chart {
    enum class Kind { Bar, Line, Pie, Table };
    struct Series {
        std::string name;
        std::vector<double> values; // one per category
    };
    Kind kind = Kind::Bar;
    std::string title;
    std::string unit;                    // shown beside the values, e.g. "crore" or "%"
    std::vector<std::string> categories; // bars, points, slices or table rows
    std::vector<Series> series;          // one or more; a pie uses the first; a table's columns
};
