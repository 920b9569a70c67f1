#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Numbers as the bank writes them. A value is held as a whole number scaled by 10^places, so that
// every sum and product the generators make is exact.
namespace NumberText {

std::int64_t powerOfTen(int places);

// With exactly `places` decimals: 7274 at 2 places is "72.74", -5 at 1 place is "-0.5".
std::string fixed(std::int64_t scaled, int places);

// The same without trailing zeros after the point: 7230 at 2 places is "72.3", 7200 is "72".
std::string trimmed(std::int64_t scaled, int places);

// numerator / denominator rounded to the nearest whole number, halves away from zero.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator);

// The value with two of its digits swapped (positions counted from the right, from 0); nothing when
// the number has too few digits or the two digits are equal.
std::optional<std::int64_t> swapDigits(std::int64_t value, int right, int left);

int digitCount(std::int64_t value);

} // namespace NumberText
