// Questions whose key is the nearest option (modules 2, 3 and 6). Every other option keeps a margin
// from the exact value, so the key is the one defensible answer.
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <algorithm>
#include <cstdlib>

using NumberText::fixed;
using NumberText::trimmed;

namespace {

struct Pair {
    std::int64_t a;
    std::int64_t b;
    std::int64_t product() const { return a * b; }
    std::string text() const { return std::to_string(a) + "*" + std::to_string(b); }
};

struct ReverseLevel {
    std::int64_t targetLo, targetHi, targetStep;
    std::int64_t aLo, aHi, bLo, bHi;
    std::int64_t keyPermille;    // the key's product within this of the target
    std::int64_t marginPermille; // every other product this much farther off than the key's
    std::int64_t bandPercent;    // and no farther than this, so that it looks as likely
};

constexpr ReverseLevel reverseLevels[] = {
    {120, 999, 1, 11, 40, 11, 99, 20, 40, 20},
    {301, 1999, 1, 3, 40, 11, 333, 10, 10, 8},
    {2001, 9999, 1, 31, 99, 21, 99, 5, 6, 5},
};

// The key is the exact value rounded to two places, so it lies within 0.005 of it; a slip at least 0.06
// from the key lies more than 0.05 from the exact value, beyond any doubt of rounding.
constexpr std::int64_t roundingMargin = 6;

void addRoundedSlips(QuestionDraft& d, std::int64_t key, const std::vector<std::int64_t>& atTwo) {
    for (const std::int64_t v : atTwo) {
        if (v > 0 && std::llabs(v - key) >= roundingMargin) {
            d.slips.push_back(trimmed(v, 2));
        }
    }
}

// The usual slips of a value at two places: a unit or ten off, a tenth off, decimals swapped.
std::vector<std::int64_t> placeSlips(PracticeRandom& random, std::int64_t key, bool tens) {
    std::vector<std::int64_t> v = {key + 100, key - 100, key + 10, key - 10};
    if (tens) {
        v.push_back(key + 1000);
        v.push_back(key - 1000);
    }
    for (const auto& [r, l] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
        if (auto s = NumberText::swapDigits(key, r, l);
            s && NumberText::digitCount(*s) == NumberText::digitCount(key)) {
            v.push_back(*s);
        }
    }
    random.shuffle(v);
    return v;
}

} // namespace

std::optional<QuestionDraft> reverseMultiplicationDraft(PracticeRandom& random, Level level) {
    const ReverseLevel& p = reverseLevels[static_cast<int>(level)];
    const std::int64_t target =
        random.between(p.targetLo / p.targetStep, p.targetHi / p.targetStep) * p.targetStep;
    std::vector<Pair> pairs;
    for (std::int64_t a = p.aLo; a <= p.aHi; ++a) {
        const std::int64_t mid = NumberText::roundedQuotient(target, a);
        for (std::int64_t b = mid - 3; b <= mid + 3; ++b) {
            if (b >= p.bLo && b <= p.bHi && b != a && a % 10 != 0 && b % 10 != 0) {
                pairs.push_back({a, b});
            }
        }
    }
    auto off = [target](const Pair& q) { return std::llabs(q.product() - target); };
    std::vector<Pair> keys;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(keys),
                 [&](const Pair& q) { return off(q) != 0 && off(q) * 1000 <= target * p.keyPermille; });
    if (keys.empty()) {
        return std::nullopt;
    }
    Pair key = random.pick(keys);
    if (random.oneIn(2)) {
        std::swap(key.a, key.b);
    }
    std::vector<Pair> others;
    for (const Pair& q : pairs) {
        const bool farEnough = (off(q) - off(key)) * 1000 >= target * p.marginPermille;
        const bool closeEnough = off(q) * 100 <= target * p.bandPercent;
        if (farEnough && closeEnough && std::min(q.a, q.b) != std::min(key.a, key.b)) {
            others.push_back(random.oneIn(2) ? q : Pair{q.b, q.a});
        }
    }
    random.shuffle(others);
    // Distinct products too, so that no two options tie.
    std::vector<std::int64_t> products{key.product()};
    QuestionDraft d;
    d.text = "What is " + std::to_string(target) + " approximately equal to?";
    d.key = key.text();
    std::vector<std::string> lines;
    for (const Pair& q : others) {
        if (std::find(products.begin(), products.end(), q.product()) == products.end()) {
            products.push_back(q.product());
            d.slips.push_back(q.text());
            lines.push_back(q.text() + " = " + std::to_string(q.product()));
            if (d.slips.size() == 3) {
                break;
            }
        }
    }
    d.solution = {"Work each product out exactly and keep the one nearest " + std::to_string(target) + ".",
                  d.key + " = " + std::to_string(key.product())};
    d.solution.insert(d.solution.end(), lines.begin(), lines.end());
    d.solution.push_back(std::to_string(key.product()) + " is nearest: it is " + std::to_string(off(key)) +
                         " away, the others at least " +
                         std::to_string(off(key) + (target * p.marginPermille + 999) / 1000) + ".");
    return d;
}

std::optional<QuestionDraft> productEstimateDraft(PracticeRandom& random, Level level) {
    // Factors held at two places.
    std::int64_t a = 0;
    std::int64_t b = 0;
    int placesA = 2;
    int placesB = 2;
    switch (level) {
    case Level::Simple:
        placesA = placesB = 1;
        a = random.between(11, random.oneIn(2) ? 99 : 199) * 10;
        b = random.between(11, 99) * 10;
        break;
    case Level::Medium:
        placesB = 1 + random.below(2);
        a = random.between(101, 1999);
        b = random.between(101, 1999) / (placesB == 1 ? 10 : 1) * (placesB == 1 ? 10 : 1);
        break;
    case Level::Complex:
        a = random.between(1001, 9999);
        b = random.between(1001, 9999);
        break;
    }
    if ((a % 10 == 0 && placesA == 2) || (b % 10 == 0 && placesB == 2)) {
        return std::nullopt;
    }
    const std::int64_t exact = a * b; // at four places
    const std::int64_t key = NumberText::roundedQuotient(exact, 100);
    QuestionDraft d;
    const std::string as = fixed(a / NumberText::powerOfTen(2 - placesA), placesA);
    const std::string bs = fixed(b / NumberText::powerOfTen(2 - placesB), placesB);
    d.text = as + "*" + bs;
    d.key = trimmed(key, 2);
    // The product of the factors rounded to whole numbers: the estimate taken for the answer.
    const std::int64_t rough =
        NumberText::roundedQuotient(a, 100) * NumberText::roundedQuotient(b, 100) * 100;
    std::vector<std::int64_t> values = placeSlips(random, key, level == Level::Complex);
    values.insert(values.begin() + 2, rough);
    addRoundedSlips(d, key, values);
    const int places = placesA + placesB;
    const std::int64_t whole =
        a / NumberText::powerOfTen(2 - placesA) * (b / NumberText::powerOfTen(2 - placesB));
    d.solution = {"Multiply as whole numbers, then place the point " + std::to_string(places) +
                      " places from the right; keep two decimals.",
                  std::to_string(a / NumberText::powerOfTen(2 - placesA)) + "*" +
                      std::to_string(b / NumberText::powerOfTen(2 - placesB)) + " = " + std::to_string(whole),
                  d.text + " = " + trimmed(exact, 4)};
    if (exact % 100 != 0) {
        d.solution.push_back(trimmed(exact, 4) + " rounds to " + d.key + ".");
    }
    return d;
}

std::optional<QuestionDraft> quotientEstimateDraft(PracticeRandom& random, Level level) {
    std::int64_t divisor = 0;
    std::int64_t quotient = 0; // at two places
    std::int64_t dividend = 0; // at two places
    int dividendPlaces = 2;
    if (level == Level::Simple) {
        divisor = random.between(2, 9);
        quotient = random.between(101, 999) * 10;
        dividend = quotient * divisor;
        dividendPlaces = 1;
    } else {
        divisor = random.between(101, 999);
        quotient = level == Level::Medium ? random.between(1101, 9999) : random.between(10101, 99999);
        // Off the exact multiple by less than half a hundredth of the quotient, so it rounds to the key.
        dividend = quotient * divisor + random.between(-(divisor - 1) / 2, (divisor - 1) / 2);
        dividendPlaces = dividend % 10 == 0 ? 1 : 2;
    }
    if (quotient % 10 == 0 && level != Level::Simple) {
        return std::nullopt;
    }
    QuestionDraft d;
    const std::string dividendText =
        fixed(dividend / NumberText::powerOfTen(2 - dividendPlaces), dividendPlaces);
    d.text = dividendText + "/" + std::to_string(divisor);
    d.key = trimmed(quotient, 2);
    std::vector<std::int64_t> values = placeSlips(random, quotient, level == Level::Complex);
    // A zero lost in the quotient: 24.6 written for 24.06, or the other way.
    const std::int64_t whole = quotient / 100;
    const std::int64_t cents = quotient % 100;
    if (cents % 10 == 0 || cents < 10) {
        values.insert(values.begin() + 1, whole * 100 + (cents % 10 == 0 ? cents / 10 : cents * 10));
    }
    addRoundedSlips(d, quotient, values);
    const std::int64_t back = quotient * divisor;
    d.solution = {"Divide the leading digits for the whole part, then go on to two decimals.",
                  std::to_string(divisor) + "*" + d.key + " = " + trimmed(back, 2)};
    if (back != dividend) {
        const std::int64_t rest = std::llabs(dividend - back);
        d.solution.push_back((dividend > back ? dividendText + " - " + trimmed(back, 2)
                                              : trimmed(back, 2) + " - " + dividendText) +
                             " = " + trimmed(rest, 2) + ", less than half of " + std::to_string(divisor) +
                             "*0.01 = " + trimmed(divisor, 2) + ", so the quotient rounds to " + d.key + ".");
    }
    return d;
}
