// Exact sums, differences, products and quotients (modules 0, 1 and 5).
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <array>
#include <cstdlib>

using NumberText::fixed;
using NumberText::trimmed;

namespace {

// The sum written column by column with every carry dropped; the leftmost column is written whole,
// as a candidate writes it (85.5 + 38.7 gives 113.2).
std::int64_t sumWithoutCarries(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    // Peels one digit of each number per pass until both run out; for 855 + 387, 5 + 7 keeps 2, 5
    // + 8 keeps 3, then 8 + 3 is the leftmost column, kept as 11, giving 1132.
    for (std::int64_t place = 1; a > 0 || b > 0; place *= 10, a /= 10, b /= 10) {
        const std::int64_t column = a % 10 + b % 10;
        // A column is kept whole only when both remaining numbers are single digits, which happens
        // only on the last pass.
        result += (a < 10 && b < 10 ? column : column % 10) * place;
    }
    return result;
}

// a - b (a >= b) with the smaller digit taken from the larger in each column, never borrowing.
std::int64_t differenceWithoutBorrows(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    for (std::int64_t place = 1; a > 0 || b > 0; place *= 10, a /= 10, b /= 10) {
        // Each column's digits are subtracted either way round, so 523 - 187 gives 4, 6, 4 from
        // right to left: 464, against the true 336.
        result += std::llabs(a % 10 - b % 10) * place;
    }
    return result;
}

struct Term {
    std::int64_t scaled; // at two places
    int places;          // as written
};

// A term written with `places` decimals, the last of them never 0 (the bank writes 7845.3, not 7845.30).
Term drawTerm(PracticeRandom& random, std::int64_t lo, std::int64_t hi, int places) {
    // unit is the step of the last written decimal, counted in hundredths: 10 for one place, 1 for
    // two.
    const std::int64_t unit = NumberText::powerOfTen(2 - places);
    const std::int64_t scaled = random.between(lo, hi) / unit * unit;
    // A draw whose last written decimal is 0 is nudged up by one unit: at one place 784500 becomes
    // 784510, written 7845.1.
    return {scaled % (unit * 10) == 0 ? scaled + unit : scaled, places};
}

std::string termText(const Term& t) {
    // Dividing by the same unit drops the hundredths digit, which is always 0 for a one-place
    // term, before it is written.
    return fixed(t.scaled / NumberText::powerOfTen(2 - t.places), t.places);
}

// The two numbers' ranges at each level, as the bank's rows have them (25*36, 992*810, 4873*967;
// 144/12, 58380/973, 91476/108).
struct Sizes {
    std::int64_t firstLo, firstHi, secondLo, secondHi;
};
// Indexed by the level's underlying value, as the drafts below cast it; each row holds the first
// and the second number's bounds.
constexpr std::array<Sizes, 3> productSizes{
    {{12, 99, 11, 99}, {101, 999, 101, 999}, {1001, 9999, 101, 4999}}};
constexpr std::array<Sizes, 3> quotientSizes{{{11, 29, 11, 69}, {101, 999, 21, 99}, {101, 999, 101, 999}}};

} // namespace

std::optional<QuestionDraft> additionDraft(PracticeRandom& random, Level level) {
    QuestionDraft d;
    auto text = [](std::int64_t v) { return trimmed(v, 2); };
    if (level == Level::Simple) {
        if (random.oneIn(2)) {
            // Multiples of 10 at two places: each term has one decimal, from 100.0 to 999.9.
            const std::int64_t a = random.between(100, 999) * 10;
            const std::int64_t b = random.between(100, 999) * 10;
            const std::int64_t key = a + b;
            d.text = fixed(a / 10, 1) + " + " + fixed(b / 10, 1);
            d.key = text(key);
            // The first slip is the sum with its carries dropped; the rest are ten, one or a tenth
            // off the key.
            d.slips = {text(sumWithoutCarries(a, b)),
                       text(key - 1000),
                       text(key + 1000),
                       text(key - 100),
                       text(key + 100),
                       text(key + 10)};
            d.solution = {
                "Line up the decimal points and add column by column, carrying each ten to the left.",
                d.text + " = " + d.key};
            return d;
        }
        const std::int64_t a = random.between(200, 999);
        // b stays at least 40 below a, so the difference is at least 40.
        const std::int64_t b = random.between(101, a - 40);
        d.text = std::to_string(a) + " - " + std::to_string(b);
        d.key = std::to_string(a - b);
        d.slips = {std::to_string(differenceWithoutBorrows(a, b)),
                   std::to_string(a - b + 10),
                   std::to_string(a - b - 10),
                   std::to_string(a - b + 100),
                   std::to_string(a - b - 100),
                   std::to_string(a - b + 1)};
        d.solution = {"Subtract column by column, borrowing a ten where the top digit is smaller.",
                      d.text + " = " + d.key};
        return d;
    }
    if (level == Level::Medium) {
        const std::int64_t a = drawTerm(random, 10000, 99999, 2).scaled;
        const std::int64_t b = drawTerm(random, 10000, 99999, 2).scaled;
        const bool subtract = !random.oneIn(4);
        const std::int64_t key = subtract ? a - b : a + b;
        if (key == 0) {
            return std::nullopt;
        }
        d.text = fixed(a, 2) + (subtract ? " - " : " + ") + fixed(b, 2);
        d.key = text(key);
        // Without borrows the smaller is always taken from the larger, so when b > a the slip is
        // worked on b - a and then given the key's minus sign.
        const std::int64_t slipped =
            subtract ? differenceWithoutBorrows(std::max(a, b), std::min(a, b)) : sumWithoutCarries(a, b);
        const std::int64_t swapped = NumberText::swapDigits(key, 0, 1).value_or(key + 1);
        // For a subtraction the first slip is the key with its sign flipped, the answer with the
        // operands taken the other way round.
        d.slips = {subtract ? text(-key) : text(key - 10000),
                   text(key < 0 ? -slipped : slipped),
                   text(swapped),
                   text(key + 100),
                   text(key - 1000),
                   text(key + 10)};
        if (subtract && b > a) {
            d.solution = {
                "The second number is larger: subtract the smaller from it and keep the minus sign.",
                fixed(b, 2) + " - " + fixed(a, 2) + " = " + text(b - a), d.text + " = " + d.key};
        } else {
            d.solution = {"Line up the decimal points and work column by column.", d.text + " = " + d.key};
        }
        return d;
    }
    // placesA is 1 or 2, and c gets the other count, so exactly one of a and c is written with one
    // decimal.
    const int placesA = 1 + random.below(2);
    const Term a = drawTerm(random, 300000, 999999, placesA);
    // b is drawn no higher than half of a before any nudge, so a - b stays positive.
    const Term b = drawTerm(random, 100000, a.scaled / 2, 1 + random.below(2));
    const Term c = drawTerm(random, 1000, 150000, 3 - placesA);
    const bool secondPlus = random.oneIn(3);
    const bool thirdPlus = random.oneIn(2);
    const std::int64_t first = secondPlus ? a.scaled + b.scaled : a.scaled - b.scaled;
    const std::int64_t key = thirdPlus ? first + c.scaled : first - c.scaled;
    const auto op = [](bool plus) { return plus ? " + " : " - "; };
    d.text = termText(a) + op(secondPlus) + termText(b) + op(thirdPlus) + termText(c);
    d.key = text(key);
    // A one-place term lined up as if it had two places: 7845.3 read as 7845.03.
    const Term& shortTerm = a.places == 1 ? a : c;
    // tenths is the one-place term's decimal digit; read as hundredths it counts tenths instead of
    // tenths * 10, so 7845.3 read as 7845.03 is off by -27 hundredths.
    const std::int64_t tenths = shortTerm.scaled % 100 / 10;
    // The error enters the result with the term's own sign: a is always added, and c takes the
    // third operator.
    const std::int64_t misaligned = (a.places == 1 ? 1 : (thirdPlus ? 1 : -1)) * (tenths - tenths * 10);
    // The first slip applies the third operator the wrong way round, adding c where it should
    // subtract or the reverse, which moves the key by 2 * c.
    d.slips = {text(thirdPlus ? key - 2 * c.scaled : key + 2 * c.scaled),
               text(key + misaligned),
               text(key - 1000),
               text(key + 1000),
               text(key + 10),
               text(key - 100)};
    random.shuffle(d.slips);
    d.solution = {"Work from left to right, lining up the decimal points at each step.",
                  termText(a) + op(secondPlus) + termText(b) + " = " + text(first),
                  text(first) + op(thirdPlus) + termText(c) + " = " + d.key};
    return d;
}

std::optional<QuestionDraft> multiplicationDraft(PracticeRandom& random, Level level) {
    const Sizes& size = productSizes[static_cast<std::size_t>(level)];
    const std::int64_t a = random.between(size.firstLo, size.firstHi);
    const std::int64_t b = random.between(size.secondLo, size.secondHi);
    // A factor ending in 0 gives no draft.
    if (a % 10 == 0 || b % 10 == 0) {
        return std::nullopt;
    }
    const std::int64_t key = a * b;
    QuestionDraft d;
    d.text = std::to_string(a) + "*" + std::to_string(b);
    d.key = std::to_string(key);
    const int digits = NumberText::digitCount(key);
    std::vector<std::int64_t> values = {key + 10, key - 10, key + 100, key - 100, key + 20};
    if (digits >= 6) {
        values.push_back(key + 1000);
        values.push_back(key - 1000);
    }
    if (auto swapped = NumberText::swapDigits(key, 1, 2)) {
        values.push_back(*swapped);
    }
    values.push_back(key + 1); // the last digit, which a check of the units rules out
    random.shuffle(values);
    // Only values with as many digits as the key become slips, so no slip stands out by its
    // length.
    for (const std::int64_t v : values) {
        if (NumberText::digitCount(v) == digits) {
            d.slips.push_back(std::to_string(v));
        }
    }
    // Split the second factor by place value, one partial product per non-zero digit.
    std::string split;
    std::string sum;
    std::vector<std::string> partials;
    const std::string as = std::to_string(a);
    // place starts at the leading digit of b; for 25*36 the parts are 30 and 6, giving 750 + 150 =
    // 900.
    for (std::int64_t place = NumberText::powerOfTen(NumberText::digitCount(b) - 1); place > 0; place /= 10) {
        const std::int64_t part = b / place % 10 * place;
        // A zero digit adds no partial product: 810 splits into 800 and 10.
        if (part == 0) {
            continue;
        }
        split += (split.empty() ? "" : " + ") + as + "*" + std::to_string(part);
        sum += (sum.empty() ? "" : " + ") + std::to_string(a * part);
        partials.push_back(as + "*" + std::to_string(part) + " = " + std::to_string(a * part));
    }
    d.solution = {"Split the second factor by place value: " + d.text + " = " + split};
    d.solution.insert(d.solution.end(), partials.begin(), partials.end());
    d.solution.push_back(sum + " = " + d.key);
    return d;
}

std::optional<QuestionDraft> divisionDraft(PracticeRandom& random, Level level) {
    const Sizes& size = quotientSizes[static_cast<std::size_t>(level)];
    const std::int64_t divisor = random.between(size.firstLo, size.firstHi);
    const std::int64_t quotient = random.between(size.secondLo, size.secondHi);
    // The dividend is built as an exact product, so the quotient is always whole and the key is
    // exact.
    const std::int64_t dividend = divisor * quotient;
    QuestionDraft d;
    d.text = std::to_string(dividend) + "/" + std::to_string(divisor);
    d.key = std::to_string(quotient);
    // The slips one or two off change the quotient's last digit, which the units check in the
    // solution rules out; the slips ten off keep it.
    std::vector<std::int64_t> values = {quotient + 10, quotient - 10, quotient + 1,
                                        quotient - 1,  quotient + 2,  quotient - 2};
    if (auto reversed = NumberText::swapDigits(quotient, 0, 1)) {
        values.push_back(*reversed);
    }
    random.shuffle(values);
    for (const std::int64_t v : values) {
        if (NumberText::digitCount(v) == NumberText::digitCount(quotient)) {
            d.slips.push_back(std::to_string(v));
        }
    }
    // Only the units digits are multiplied: their product ends in the same digit as the dividend,
    // as for 144/12, where 2*2 = 4.
    const std::int64_t unitsProduct = divisor % 10 * (quotient % 10);
    d.solution = {"Estimate the quotient from the leading digits, then check its last digit: " +
                      std::to_string(divisor % 10) + "*" + std::to_string(quotient % 10) + " = " +
                      std::to_string(unitsProduct) + ", which ends as " + std::to_string(dividend) + " does.",
                  d.text + " = " + d.key,
                  "Check: " + d.key + "*" + std::to_string(divisor) + " = " + std::to_string(dividend)};
    return d;
}
