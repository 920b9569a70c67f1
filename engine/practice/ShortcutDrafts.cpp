// Products that a shortcut makes quick (module 8): near a base, squares ending in 5, times 11,
// and pairs either side of a round number.
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <cstdlib>

namespace {

std::string str(std::int64_t v) {
    return std::to_string(v);
}

// Shuffles the values, then keeps only positive ones with as many digits as the key; for example,
// for 91*11 = 1001, key - 10 = 991 is dropped.
void addSlips(QuestionDraft& d, PracticeRandom& random, std::int64_t key, std::vector<std::int64_t> values) {
    random.shuffle(values);
    for (const std::int64_t v : values) {
        if (v > 0 && NumberText::digitCount(v) == NumberText::digitCount(key)) {
            d.slips.push_back(str(v));
        }
    }
}

// a*b near the base: base*(a - (base - b)) + (base - a)*(base - b).
QuestionDraft nearBase(PracticeRandom& random, std::int64_t base, std::int64_t spread, bool mixed) {
    // a lies up to spread from the base on either side; b lies on the same side, or on the other
    // side when mixed.
    std::int64_t a = base + random.signedBetween(1, spread);
    std::int64_t b = base + random.between(1, spread) * (a > base ? 1 : -1) * (mixed ? -1 : 1);
    // x and y are the factors' distances from the base, negative below it.
    const std::int64_t x = a - base;
    const std::int64_t y = b - base;
    const std::int64_t key = a * b;
    QuestionDraft d;
    d.text = str(a) + "*" + str(b);
    d.key = str(key);
    // For 97*96 near 100, x = -3, y = -4, head = 100*93 = 9300 and tail = 12, giving 9312.
    const std::int64_t head = base * (a + y);
    const std::int64_t tail = x * y;
    // The sign of the small product lost, the base part off by one, the tail shifted a place.
    addSlips(d, random, key,
             {head - tail, key + base, key - base, head + tail * 10, key + 10, key - 10, key + 2 * base});
    // Appended rather than put before a temporary: GCC 12 warns falsely (-Wrestrict) on that.
    const std::string ys = y < 0 ? std::string("(").append(str(y)).append(")") : str(y);
    const std::string xs = x < 0 ? std::string("(").append(str(x)).append(")") : str(x);
    d.solution = {"Near " + str(base) +
                      ": add one number's excess over the base (negative below it) to the other, "
                      "times the base, plus the product of the two excesses.",
                  d.text + " = " + str(base) + "*(" + str(a) + " + " + ys + ") + " + xs + "*" + ys,
                  str(base) + "*" + str(a + y) + " + " + xs + "*" + ys + " = " + str(head) + " + " +
                      (tail < 0 ? std::string("(").append(str(tail)).append(")") : str(tail)) + " = " +
                      d.key};
    return d;
}

QuestionDraft endingInFive(PracticeRandom& random, Level level) {
    // The simple level squares 15 to 95; the others square 105 to 295.
    const std::int64_t n = level == Level::Simple ? random.between(1, 9) : random.between(10, 29);
    const std::int64_t a = n * 10 + 5;
    const std::int64_t key = a * a;
    QuestionDraft d;
    d.text = str(a) + "*" + str(a);
    d.key = str(key);
    // Using n*n in place of n*(n + 1) gives, for 35*35, 925 instead of 1225.
    addSlips(d, random, key, {n * n * 100 + 25, key - 100, key + 100, key + 10, key - 200});
    d.solution = {"A square ending in 5: the tens times one more than the tens, then 25.",
                  str(n) + "*" + str(n + 1) + " = " + str(n * (n + 1)), d.text + " = " + d.key};
    return d;
}

QuestionDraft timesEleven(PracticeRandom& random) {
    // a stays within two digits, so tens and units are its two digits.
    const std::int64_t a = random.between(12, 98);
    const std::int64_t key = a * 11;
    const std::int64_t tens = a / 10;
    const std::int64_t units = a % 10;
    QuestionDraft d;
    d.text = str(a) + "*11";
    d.key = str(key);
    // The middle digit written without carrying its ten.
    addSlips(d, random, key,
             {tens * 100 + (tens + units) % 10 * 10 + units, key + 10, key - 10, key + 100, key - 100});
    d.solution = {"Times 11: write the two digits apart and put their sum between them, carrying any ten.",
                  str(tens) + " + " + str(units) + " = " + str(tens + units), d.text + " = " + d.key};
    return d;
}

// (c + x)(c - x) = c*c - x*x, with c a multiple of ten.
QuestionDraft eitherSide(PracticeRandom& random) {
    // c runs from 110 to 290 in steps of ten, and x from 1 to 9 keeps both factors off a multiple
    // of ten.
    const std::int64_t c = random.between(11, 29) * 10;
    const std::int64_t x = random.between(1, 9);
    const std::int64_t key = (c + x) * (c - x);
    QuestionDraft d;
    // The ?: draws the order of the factors before any later draw.
    d.text = random.oneIn(2) ? str(c + x) + "*" + str(c - x) : str(c - x) + "*" + str(c + x);
    d.key = str(key);
    addSlips(d, random, key, {c * c + x * x, c * c - x, c * c - 2 * x, key + 10, key - 10, key + 100});
    d.solution = {"Both lie " + str(x) + " from " + str(c) + ": the product is " + str(c) + " squared less " +
                      str(x) + " squared.",
                  d.text + " = " + str(c) + "*" + str(c) + " - " + str(x) + "*" + str(x),
                  str(c * c) + " - " + str(x * x) + " = " + d.key};
    return d;
}

// Same leading digits, units adding to ten: 43*47 = 4*5 then 3*7 as two digits.
QuestionDraft unitsToTen(PracticeRandom& random) {
    // For head 4 and u 3 this gives 43*47 = 2021, and the squared-head slip gives 1621.
    const std::int64_t head = random.between(1, 19);
    const std::int64_t u = random.between(1, 9);
    const std::int64_t a = head * 10 + u;
    const std::int64_t b = head * 10 + 10 - u;
    const std::int64_t key = a * b;
    QuestionDraft d;
    d.text = str(a) + "*" + str(b);
    d.key = str(key);
    addSlips(d, random, key, {head * head * 100 + u * (10 - u), key + 100, key - 100, key + 10, key - 10});
    d.solution = {"Same leading digits and units adding to 10: leading part times one more, then the units' "
                  "product as two digits.",
                  str(head) + "*" + str(head + 1) + " = " + str(head * (head + 1)),
                  str(u) + "*" + str(10 - u) + " = " + str(u * (10 - u)), d.text + " = " + d.key};
    return d;
}

} // namespace

// At the simple level a square ending in 5 comes one time in six, times 11 two in six and near 100
// three in six; at the medium level the either-side product takes half.
std::optional<QuestionDraft> shortcutDraft(PracticeRandom& random, Level level) {
    switch (level) {
    case Level::Simple:
        switch (random.below(6)) {
        case 0:
            return endingInFive(random, level);
        case 1:
        case 2:
            return timesEleven(random);
        default:
            return nearBase(random, 100, 14, false);
        }
    case Level::Medium:
        switch (random.below(4)) {
        case 0:
            return eitherSide(random);
        case 1:
            return random.oneIn(3) ? endingInFive(random, level) : unitsToTen(random);
        case 2:
            return nearBase(random, 100, 12, true);
        default:
            return eitherSide(random);
        }
    case Level::Complex:
        // The argument is drawn before nearBase's own draws, since arguments are evaluated before
        // the call.
        return nearBase(random, 1000, 15, random.oneIn(3));
    }
    return std::nullopt;
}
