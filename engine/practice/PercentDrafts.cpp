// Inverses and percentages (module 7).
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <array>
#include <cstdlib>
#include <numeric>

using NumberText::trimmed;

namespace {

// The numbers whose inverse ends within three decimals, as a candidate learns them.
constexpr std::array<std::int64_t, 16> exactInverses{2,  4,  5,  8,   10,  16,  20,  25,
                                                     40, 50, 80, 125, 200, 250, 400, 500};

std::optional<QuestionDraft> percentOf(PracticeRandom& random, Level level) {
    // The percentage at one place and the base, so that the answer has at most one decimal.
    std::int64_t percent = 0;
    std::int64_t base = 0;
    switch (level) {
    case Level::Simple:
        percent = random.pick(std::array<std::int64_t, 10>{5, 10, 15, 20, 25, 30, 40, 50, 60, 75}) * 10;
        base = random.between(2, 60) * 20;
        break;
    case Level::Medium:
        percent = random.between(11, 95) * 10;
        base = random.between(11, 99);
        break;
    case Level::Complex:
        percent = random.pick(std::array<std::int64_t, 8>{125, 175, 225, 275, 375, 625, 675, 875});
        base = random.between(101, 999);
        break;
    }
    const std::int64_t tenfold = percent * base; // the answer at three places
    if (tenfold % 100 != 0) {
        return std::nullopt; // more than one decimal
    }
    const std::int64_t key = tenfold / 100; // at one place
    QuestionDraft d;
    const std::string p = trimmed(percent, 1);
    d.text = p + " Percent of " + std::to_string(base);
    d.key = trimmed(key, 1);
    const std::int64_t complement = (1000 - percent) * base / 100;
    d.slips = {trimmed(key * 10, 1), trimmed(key, 2),     trimmed(complement, 1), trimmed(key + 10, 1),
               trimmed(key - 10, 1), trimmed(key + 5, 1), trimmed(key + 20, 1)};
    random.shuffle(d.slips);
    d.solution = {"x% of y is x*y/100; multiply first, then move the point two places left.",
                  p + "*" + std::to_string(base) + " = " + trimmed(percent * base, 1),
                  trimmed(percent * base, 1) + "/100 = " + d.key};
    return d;
}

std::optional<QuestionDraft> inverse(PracticeRandom& random, Level level) {
    QuestionDraft d;
    if (level == Level::Simple) {
        const std::int64_t n = random.pick(exactInverses);
        const std::int64_t key = 1000000 / n; // at six places
        d.text = "Inverse of " + std::to_string(n);
        d.key = trimmed(key, 6);
        // The number itself read as the decimal (0.4 for the inverse of 4), the point shifted either way.
        const std::int64_t misread = n * NumberText::powerOfTen(6 - NumberText::digitCount(n));
        d.slips = {trimmed(misread, 6), trimmed(key * 10, 6), trimmed(key / 10, 6), trimmed(key * 2, 6),
                   trimmed(key + 100000, 6)};
        random.shuffle(d.slips);
        d.solution = {"The inverse of a number is 1 divided by it.",
                      "1/" + std::to_string(n) + " = " + d.key};
        return d;
    }
    // Inverse of a/b is b/a, to two decimals.
    const std::int64_t a = level == Level::Medium ? random.between(2, 19) : random.between(11, 39);
    const std::int64_t b = level == Level::Medium ? random.between(2, 19) : random.between(3, 29);
    if (a == b || a % b == 0 || b % a == 0 || std::gcd(a, b) != 1) {
        return std::nullopt;
    }
    const std::int64_t key = NumberText::roundedQuotient(b * 100, a);
    const std::int64_t flipped = NumberText::roundedQuotient(a * 100, b);
    d.text = "Inverse of " + std::to_string(a) + "/" + std::to_string(b);
    d.key = trimmed(key, 2);
    // Two hundredths off at least, so the exact value rounds to the key alone.
    for (const std::int64_t v : {flipped, NumberText::roundedQuotient(b * 100, a + 1),
                                 NumberText::roundedQuotient(b * 100, a - 1), key + 10, key * 10, key - 10}) {
        if (v > 0 && std::llabs(v * a - b * 100) * 100 >= 2 * a * 100 && v != key) {
            d.slips.push_back(trimmed(v, 2));
        }
    }
    d.solution = {"The inverse of a/b is b/a; divide to two decimals.",
                  "1/(" + d.text.substr(11) + ") = " + std::to_string(b) + "/" + std::to_string(a),
                  std::to_string(b) + "/" + std::to_string(a) + " ≈ " + d.key};
    return d;
}

} // namespace

std::optional<QuestionDraft> percentDraft(PracticeRandom& random, Level level) {
    // Simple inverses are few; percentages carry most of that level.
    return random.oneIn(level == Level::Simple ? 5 : 2) ? inverse(random, level) : percentOf(random, level);
}
