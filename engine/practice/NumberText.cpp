/*
 * Formats and adjusts signed whole numbers that stand for decimals scaled by a power of ten. fixed
 * writes a value with all its decimals, and trimmed builds on fixed to drop trailing zeros.
 * roundedQuotient, swapDigits and digitCount support exact arithmetic and slip making with no
 * floating point.
 */
#include "NumberText.h"

#include <cstdlib>

namespace NumberText {

// Places of 0 or less give 1.
std::int64_t powerOfTen(int places) {
    std::int64_t p = 1;
    for (int i = 0; i < places; ++i) {
        p *= 10;
    }
    return p;
}

std::string fixed(std::int64_t scaled, int places) {
    const bool negative = scaled < 0;
    // Negating in unsigned arithmetic keeps even the most negative value representable.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
    const auto unit = static_cast<std::uint64_t>(powerOfTen(places));
    std::string text = std::to_string(magnitude / unit);
    if (places > 0) {
        std::string fraction = std::to_string(magnitude % unit);
        // Pads the fraction with leading zeros: 5 at 2 places gives fraction "5", written as 0.05.
        text += '.' + std::string(static_cast<std::size_t>(places) - fraction.size(), '0') + fraction;
    }
    return negative ? '-' + text : text;
}

std::string trimmed(std::int64_t scaled, int places) {
    std::string text = fixed(scaled, places);
    if (places > 0) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t half = denominator / 2;
    // Adding half the denominator before truncating rounds the quotient: 7/2 gives (7+1)/2 = 4,
    // and -7/2 gives -4.
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

std::optional<std::int64_t> swapDigits(std::int64_t value, int right, int left) {
    const std::int64_t magnitude = std::llabs(value);
    if (digitCount(magnitude) <= left) {
        return std::nullopt;
    }
    const std::int64_t pr = powerOfTen(right);
    const std::int64_t pl = powerOfTen(left);
    const std::int64_t dr = magnitude / pr % 10;
    const std::int64_t dl = magnitude / pl % 10;
    if (dr == dl) {
        return std::nullopt;
    }
    // Moves each digit into the other's place: 1234 with right 1 and left 2 has digits 3 and 2, so
    // it becomes 1234 - 10 + 100 = 1324.
    const std::int64_t swapped = magnitude + (dl - dr) * pr + (dr - dl) * pl;
    return value < 0 ? -swapped : swapped;
}

int digitCount(std::int64_t value) {
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    // Zero counts as one digit.
    int count = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++count;
    }
    return count;
}

} // namespace NumberText
