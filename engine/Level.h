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
