// Expressions with brackets and the order of operations (module 9). Every value is exact: divisions
// are drawn so that they come out even, or end within two decimals.
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <array>

using NumberText::trimmed;

namespace {

std::string str(std::int64_t v) {
    return std::to_string(v);
}

// Takes the values by copy, shuffles that copy and appends each one as text, so the slips' order
// varies between drafts; nothing filters out duplicates or a match with the key.
void addSlips(QuestionDraft& d, PracticeRandom& random, std::vector<std::int64_t> values) {
    random.shuffle(values);
    for (const std::int64_t v : values) {
        d.slips.push_back(str(v));
    }
}

// Always yields a draft, never nothing; any draw from below(4) other than 0, 1 or 2 reaches the
// default case.
QuestionDraft simple(PracticeRandom& random) {
    const std::int64_t a = random.between(2, 40);
    const std::int64_t b = random.between(2, 20);
    const std::int64_t c = random.between(2, 12);
    QuestionDraft d;
    switch (random.below(4)) {
    case 0: { // (a+b)*c, slips: the bracket ignored either way
        d.text = std::string("(").append(str(a)) + "+" + str(b) + ")*" + str(c);
        d.key = str((a + b) * c);
        addSlips(d, random, {a + b * c, a * c + b, (a + b) * c + c, (a + b) * c - 10});
        d.solution = {"Brackets first, then the product.", str(a) + "+" + str(b) + " = " + str(a + b),
                      str(a + b) + "*" + str(c) + " = " + d.key};
        return d;
    }
    case 1: { // q*b/b+c written as a/b+c
        // The dividend is built as q*b so the division is exact: q=3, b=4, c=2 writes 12/4+2 with
        // key 5.
        const std::int64_t q = random.between(2, 15);
        d.text = str(q * b) + "/" + str(b) + "+" + str(c);
        d.key = str(q + c);
        std::vector<std::int64_t> values = {q + c + 1, q + c - 1, q * c, q + c + 2};
        // The add-first slip is offered only when it divides evenly: for 12/4+2, 12 % 6 == 0, so 2
        // is added.
        if ((q * b) % (b + c) == 0) {
            values.insert(values.begin(), q * b / (b + c)); // added before dividing
        }
        addSlips(d, random, values);
        d.solution = {"Division before addition.", str(q * b) + "/" + str(b) + " = " + str(q),
                      str(q) + "+" + str(c) + " = " + d.key};
        return d;
    }
    case 2: { // a*c-b
        d.text = str(a) + "*" + str(c) + "-" + str(b);
        d.key = str(a * c - b);
        addSlips(d, random, {a * (c - b), a * c + b, a * c - b + 10, a * c - b - 1});
        d.solution = {"Multiplication before subtraction.", str(a) + "*" + str(c) + " = " + str(a * c),
                      str(a * c) + "-" + str(b) + " = " + d.key};
        return d;
    }
    default: { // a+b*c
        d.text = str(a) + "+" + str(b) + "*" + str(c);
        d.key = str(a + b * c);
        addSlips(d, random, {(a + b) * c, a * b + c, a + b * c + b, a + b * c - 10});
        d.solution = {"Multiplication before addition.", str(b) + "*" + str(c) + " = " + str(b * c),
                      str(a) + "+" + str(b * c) + " = " + d.key};
        return d;
    }
    }
}

std::optional<QuestionDraft> medium(PracticeRandom& random) {
    QuestionDraft d;
    if (random.oneIn(2)) { // a/(b/c)*e: dividing by a fraction multiplies by its inverse
        const std::int64_t c = random.pick(std::array<std::int64_t, 8>{4, 5, 8, 10, 20, 25, 40, 80});
        // b is drawn below c, so the inner fraction lies between 0 and 1 and dividing by it
        // enlarges a.
        const std::int64_t b = random.between(1, c - 1);
        const std::int64_t a = random.between(2, 99);
        const std::int64_t e = random.between(2, 99);
        // Gives nothing, so the caller draws again, when a*c/b is not whole or the key would pass
        // seven digits. Example: c=8, b=4, a=6, e=3 writes 6/(4/8)*3, with inner 12 and key 36.
        if ((a * c) % b != 0 || NumberText::digitCount(a * c / b * e) > 7) {
            return std::nullopt;
        }
        const std::int64_t inner = a * c / b;
        d.text = str(a) + "/(" + str(b) + "/" + str(c) + ")*" + str(e);
        d.key = str(inner * e);
        std::vector<std::int64_t> values = {inner * e * 10, inner * e + e, inner * e - e};
        // The inverted-division slip a*e/(b*c) joins only when it is whole; for 6/(4/8)*3 it would
        // be 18/32, so it is left out.
        if ((a * e) % (b * c) == 0) {
            values.push_back(a * e / (b * c)); // the inner division turned the wrong way
        }
        addSlips(d, random, values);
        d.solution = {"Dividing by " + str(b) + "/" + str(c) + " is multiplying by " + str(c) + "/" + str(b) +
                          ".",
                      str(a) + "/(" + str(b) + "/" + str(c) + ") = " + str(a) + "*" + str(c) + "/" + str(b) +
                          " = " + str(inner),
                      str(inner) + "*" + str(e) + " = " + d.key};
        return d;
    }
    // (a*b)/c - e, the product divisible by c
    const std::int64_t c = random.between(3, 19);
    const std::int64_t q = random.between(6, 60);
    const std::int64_t a = random.between(2, 30);
    // Rejects draws where a does not divide q*c or where b would fall below 2.
    if ((q * c) % a != 0 || q * c / a < 2) {
        return std::nullopt;
    }
    const std::int64_t b = q * c / a;
    // e is at most q, so the key q-e is never negative; e=2 makes the key 13.
    const std::int64_t e = random.between(2, q);
    d.text = std::string("(").append(str(a)) + "*" + str(b) + ")/" + str(c) + "-" + str(e);
    d.key = str(q - e);
    std::vector<std::int64_t> values = {q + e, q - e + 1, q - e - 10, q - e + 10};
    // c != e keeps the subtract-first slip from dividing by zero; for (6*10)/4-2 that slip is 60/2
    // = 30.
    if (c != e && (a * b) % (c - e) == 0) {
        values.push_back(a * b / (c - e)); // subtracted before dividing
    }
    addSlips(d, random, values);
    d.solution = {"Brackets first, then division, then subtraction.",
                  str(a) + "*" + str(b) + " = " + str(a * b), str(a * b) + "/" + str(c) + " = " + str(q),
                  str(q) + "-" + str(e) + " = " + d.key};
    return d;
}

std::optional<QuestionDraft> complex(PracticeRandom& random) {
    QuestionDraft d;
    // Each bracket's numerator is drawn as a multiple of its denominator, so p and q come out
    // whole: p=3, b=5, q=4, e=7, f=10 writes (15/5)*(28/7)+10 with key 22.
    if (random.oneIn(2)) { // (a/b)*(c/e)+f
        const std::int64_t b = random.between(3, 30);
        const std::int64_t e = random.between(3, 30);
        const std::int64_t p = random.between(2, 15);
        const std::int64_t q = random.between(2, 15);
        const std::int64_t f = random.between(3, 60);
        d.text = std::string("(").append(str(p * b)) + "/" + str(b) + ")*(" + str(q * e) + "/" + str(e) +
                 ")+" + str(f);
        d.key = str(p * q + f);
        addSlips(d, random, {p * q * f, p * (q + f), p * q + f + 1, p * q + f - 10, p + q + f});
        d.solution = {"Each bracket first, then the product, then the sum.",
                      str(p * b) + "/" + str(b) + " = " + str(p), str(q * e) + "/" + str(e) + " = " + str(q),
                      str(p) + "*" + str(q) + "+" + str(f) + " = " + d.key};
        return d;
    }
    // (p*q)/(r*s) with decimals: the answer k is whole, the points cancel.
    const std::int64_t k = random.between(2, 40);
    const std::int64_t r = random.between(11, 99); // at two places
    const std::int64_t s = random.between(5, 40);
    const std::int64_t numerator = k * r * s; // at two places
    const std::int64_t q = random.between(5, 40);
    // Rejects a q that would leave p with more than one decimal, and an r ending in 0, which would
    // print with a single decimal.
    if ((numerator * 10) % (q * 100) != 0 || r % 10 == 0) {
        return std::nullopt;
    }
    const std::int64_t p = numerator * 10 / (q * 100); // at one place
    // p must show exactly one decimal digit and be at least 1.1, so this factor is never a whole
    // number.
    if (p % 10 == 0 || p < 11) {
        return std::nullopt;
    }
    d.text =
        std::string("(").append(trimmed(p, 1)) + "*" + str(q) + ")/(" + trimmed(r, 2) + "*" + str(s) + ")";
    d.key = str(k);
    // The point misplaced either way, or the division rounded off by one.
    d.slips = {trimmed(k, 1), str(k * 10), str(k + 1), str(k - 1), trimmed(k, 2)};
    // These slips are shuffled directly, without addSlips, because they are already text at
    // different decimal places.
    random.shuffle(d.slips);
    d.solution = {"Work out each bracket, then divide; count the decimal places with care.",
                  trimmed(p, 1) + "*" + str(q) + " = " + trimmed(numerator, 2),
                  trimmed(r, 2) + "*" + str(s) + " = " + trimmed(r * s, 2),
                  trimmed(numerator, 2) + "/" + trimmed(r * s, 2) + " = " + d.key};
    return d;
}

} // namespace

// Selects the maker for the level; only a Level value outside the three enumerators falls through
// to nothing.
std::optional<QuestionDraft> expressionDraft(PracticeRandom& random, Level level) {
    switch (level) {
    case Level::Simple:
        return simple(random);
    case Level::Medium:
        return medium(random);
    case Level::Complex:
        return complex(random);
    }
    return std::nullopt;
}
