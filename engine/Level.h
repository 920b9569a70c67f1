#pragma once

#include <cstdint>

// The difficulty levels; the number is the bank's level coordinate.
enum class Level : std::int16_t { Simple = 0, Medium = 1, Complex = 2 };
