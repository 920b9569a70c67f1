#pragma once

#include <cstdint>
#include <string_view>

// The difficulty levels; the number is the bank's level coordinate.
enum class Level : std::int16_t { Simple = 0, Medium = 1, Complex = 2 };

// The level's name, as its option, the breadcrumb and the best runs show it; empty for a number that
// names no level.
constexpr std::string_view levelName(Level level) {
    switch (level) {
    case Level::Simple:
        return "Simple";
    case Level::Medium:
        return "Medium";
    case Level::Complex:
        return "Complex";
    }
    return {};
}

// What a right and a wrong answer score at the level.
constexpr std::int16_t levelRightPoints(Level level) {
    return level == Level::Complex ? 20 : 10;
}
constexpr std::int16_t levelWrongPoints(Level level) {
    switch (level) {
    case Level::Simple:
        return -5;
    case Level::Medium:
        return -7;
    case Level::Complex:
        return -10;
    }
    return 0;
}
