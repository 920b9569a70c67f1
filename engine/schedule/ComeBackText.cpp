/*
 * Turns a day count into a grade button's come-back text, choosing the unit by thresholds and
 * rounding months and years to tenths.
 */
#include "ComeBackText.h"

#include <cmath>

namespace {

constexpr double daysPerYear = 365.25;
constexpr double daysPerMonth = daysPerYear / 12.0;

// One decimal with a point whatever the locale, dropping ".0".
std::string tenths(double value) {
    // Rounding once at tenths lets a carry reach the whole part: 45 days is 1.478 months, scaled
    // to 15, giving "1.5".
    const long long scaled = std::llround(value * 10.0);
    std::string text = std::to_string(scaled / 10);
    if (scaled % 10 != 0) {
        text += '.' + std::to_string(scaled % 10);
    }
    return text;
}

} // namespace

std::string comeBackText(int days) {
    if (days <= 0) {
        return "again today";
    }
    if (days < 30) {
        return std::to_string(days) + " d";
    }
    if (days < 365) {
        return tenths(days / daysPerMonth) + " mo";
    }
    return tenths(days / daysPerYear) + " y";
}
