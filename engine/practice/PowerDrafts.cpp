// Squares, cubes and their roots (module 4).
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <cstdlib>

using NumberText::trimmed;

namespace {

// powerDraft casts a below(4) draw straight to this type, so the order of the enumerators sets
// which draw gives which kind of question.
enum class Ask { Square, Cube, SquareRoot, CubeRoot };

// A base as a whole number with its count of decimals: 47 with places 1 is 4.7.
struct Base {
    std::int64_t scaled; // the base at `places` decimals
    int places;
};

// Each level's kinds of base, drawn uniformly over all of them so that every question is as likely.
Base drawBase(PracticeRandom& random, Level level, Ask ask) {
    // Squares and square roots share one range of bases, and cubes and cube roots share another,
    // so a root's answer lies in the same range as a power question's base.
    const bool square = ask == Ask::Square || ask == Ask::SquareRoot;
    switch (level) {
    case Level::Simple:
        if (!square) {
            return {random.between(2, 20), 0};
        }
        switch (random.below(3)) {
        case 0:
            return {random.between(11, 99), 0};
        case 1:
            return {random.between(11, 99) * 10, 0}; // Square of 230
        default:
            return {random.between(11, 99), 1}; // Square of 4.7
        }
    case Level::Medium:
        if (!square) {
            return {random.between(11, 50), 0};
        }
        return random.oneIn(4) ? Base{random.between(11, 99), 2} : Base{random.between(101, 300), 0};
    case Level::Complex:
        return square ? Base{random.between(301, 999), 0} : Base{random.between(51, 99), 0};
    }
    return {};
}

} // namespace

std::optional<QuestionDraft> powerDraft(PracticeRandom& random, Level level) {
    const auto ask = static_cast<Ask>(random.below(4));
    const Base base = drawBase(random, level, ask);
    // Rejects a decimal base ending in 0, such as 50 at one place, because trimmed would print it
    // with fewer decimals than were drawn.
    if (base.places > 0 && base.scaled % 10 == 0) {
        return std::nullopt;
    }
    const bool square = ask == Ask::Square || ask == Ask::SquareRoot;
    // Decimal places add up under multiplication: 4.7 squared is 47*47 = 2209 at 2 places, printed
    // as 22.09.
    const int powerPlaces = base.places * (square ? 2 : 3);
    const std::int64_t power = base.scaled * base.scaled * (square ? 1 : base.scaled);
    const std::string baseText = trimmed(base.scaled, base.places);
    const std::string powerText = trimmed(power, powerPlaces);
    QuestionDraft d;
    const std::string what = square ? "Square" : "Cube";
    auto powerOf = [&](std::int64_t v) { return trimmed(v * v * (square ? 1 : v), powerPlaces); };
    const std::int64_t b = base.scaled;
    if (ask == Ask::Square || ask == Ask::Cube) {
        d.text = what + " of " + baseText;
        d.key = powerText;
        std::vector<std::string> slips = {powerOf(b + 1), powerOf(b - 1), trimmed(power + 10, powerPlaces),
                                          trimmed(power - 10, powerPlaces)};
        // Swaps the power's tens and hundreds digits, and offers the result only when those two
        // digits differ.
        if (auto swapped = NumberText::swapDigits(power, 1, 2)) {
            slips.push_back(trimmed(*swapped, powerPlaces));
        }
        if (base.places > 0) {
            // For 22.09 this is 2209 at one place, which prints as 220.9.
            slips.insert(slips.begin(), trimmed(power, powerPlaces - 1)); // the point placed once too few
        }
        random.shuffle(slips);
        d.slips = slips;
        d.solution = {
            square ? "Multiply the number by itself." : "Multiply the number by itself, then once more.",
            square ? baseText + "*" + baseText + " = " + powerText
                   : baseText + "*" + baseText + " = " + trimmed(b * b, base.places * 2),
            square ? std::string() : trimmed(b * b, base.places * 2) + "*" + baseText + " = " + powerText};
        // Squares leave the third line empty, and it is dropped so that their solution has two
        // lines.
        if (d.solution.back().empty()) {
            d.solution.pop_back();
        }
        return d;
    }
    d.text = what + " Root of " + powerText;
    d.key = baseText;
    // The root's last digit from the power's: for a square two digits fit (u and 10 - u).
    std::vector<std::int64_t> values = {b + 1, b - 1, b + 2, b - 2, b + 10, b - 10};
    // For b=47 the units digit is 7, so the slip 43 is added; its square also ends in 9.
    const std::int64_t units = b % 10;
    if (square && units != 0 && units != 5) {
        values.insert(values.begin() + random.below(3), b - units + (10 - units));
    }
    // Swaps the root's units and tens digits, turning 47 into 74.
    if (auto reversed = NumberText::swapDigits(b, 0, 1)) {
        values.push_back(*reversed);
    }
    random.shuffle(values);
    for (const std::int64_t v : values) {
        // Keeps only positive slips with the root's own digit count: for b=11, the slips 9 and 1
        // are dropped. The kept slips print at the base's decimal places.
        if (v > 0 && NumberText::digitCount(v) == NumberText::digitCount(b)) {
            d.slips.push_back(trimmed(v, base.places));
        }
    }
    d.solution = {
        square ? "The last digit of the square fixes the root's last digit up to two choices; the "
                 "leading digits fix the rest."
               : "The last digit of a cube fixes the root's last digit; the leading digits fix the rest.",
        square ? baseText + "*" + baseText + " = " + powerText
               : baseText + "*" + baseText + "*" + baseText + " = " + powerText};
    return d;
}
