// Number relations (module 15): a rule turns the first number into its pair; apply it to the second.
// The rules are those a candidate is taught to try: a multiple of n, or the square or cube of n or of
// n + 1, plus or minus a small number or n itself.
#include "Generators.h"
#include "PracticeRandom.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

std::string str(std::int64_t v) {
    return std::to_string(v);
}

std::int64_t raise(std::int64_t n, int p) {
    return p == 2 ? n * n : n * n * n;
}

// A rule: (n + shift)^power + perN*n + constant, or multiple*n + constant when power is 1.
struct Rule {
    int power = 1;
    std::int64_t shift = 0;
    std::int64_t multiple = 1;
    std::int64_t perN = 0;
    std::int64_t constant = 0;

    std::int64_t apply(std::int64_t n) const {
        return power == 1 ? multiple * n + constant : raise(n + shift, power) + perN * n + constant;
    }
    std::string written(std::int64_t n) const {
        std::string base = power == 1 ? str(multiple) + "*" + str(n)
                                      : str(n + shift) + "*" + str(n + shift) +
                                            (power == 3 ? std::string("*").append(str(n + shift)) : "");
        if (perN != 0) {
            base += (perN > 0 ? " + " : " - ") + str(n);
        }
        if (constant != 0) {
            base += (constant > 0 ? " + " : " - ") + str(std::llabs(constant));
        }
        return base;
    }
};

// How far "a small number" reaches, for the rules that could explain the pair.
constexpr std::int64_t smallNumber = 20;

// Every value the family's rules that fit a -> fa give for b: an option among them is defensible.
std::set<std::int64_t> defensible(std::int64_t a, std::int64_t fa, std::int64_t b) {
    std::set<std::int64_t> values;
    for (std::int64_t k = 1; k <= 12; ++k) {
        if (std::llabs(fa - k * a) <= smallNumber) {
            values.insert(k * b + fa - k * a);
        }
    }
    for (const int p : {2, 3}) {
        for (std::int64_t s = -1; s <= 1; ++s) {
            for (std::int64_t t = -1; t <= 1; ++t) {
                const std::int64_t c = fa - raise(a + s, p) - t * a;
                if (std::llabs(c) <= smallNumber) {
                    values.insert(raise(b + s, p) + t * b + c);
                }
            }
        }
    }
    return values;
}

Rule drawRule(PracticeRandom& random, Level level) {
    Rule r;
    switch (level) {
    case Level::Simple:
        if (random.oneIn(2)) {
            r.multiple = random.between(2, 9);
        } else {
            r.power = random.oneIn(3) ? 3 : 2;
        }
        break;
    case Level::Medium:
        if (random.oneIn(3)) {
            r.multiple = random.between(2, 9);
            r.constant = random.signedBetween(1, 9);
        } else {
            r.power = 2;
            r.shift = random.between(0, 1);
            r.constant = random.between(-9, 9);
        }
        break;
    case Level::Complex:
        r.power = random.oneIn(2) ? 3 : 2;
        r.shift = random.between(0, 1);
        if (random.oneIn(2)) {
            r.perN = random.oneIn(2) ? 1 : -1;
        } else {
            r.constant = random.signedBetween(1, 12);
        }
        break;
    }
    return r;
}

} // namespace

std::optional<QuestionDraft> relationDraft(PracticeRandom& random, Level level) {
    const Rule rule = drawRule(random, level);
    const std::int64_t hi = level == Level::Simple ? 12 : 15;
    const std::int64_t a = random.between(2, hi);
    const std::int64_t b = random.between(2, hi);
    const std::int64_t fa = rule.apply(a);
    const std::int64_t key = rule.apply(b);
    if (a == b || fa <= 0 || key <= 0) {
        return std::nullopt;
    }
    QuestionDraft d;
    d.text = str(a) + ":" + str(fa) + ", " + str(b) + ":?";
    d.key = str(key);
    // The rule on the wrong number, the square for the cube, the small number's sign lost, a slip of one.
    Rule squareForCube = rule;
    squareForCube.power = rule.power == 1 ? 2 : 5 - rule.power;
    Rule signLost = rule;
    signLost.constant = -rule.constant;
    signLost.perN = -rule.perN;
    std::vector<std::int64_t> values = {rule.apply(b + 1),
                                        rule.apply(b - 1),
                                        squareForCube.apply(b),
                                        signLost.apply(b),
                                        key + 1,
                                        key - 1,
                                        key + 2,
                                        key - 2,
                                        key + 10,
                                        key + b};
    random.shuffle(values);
    const std::set<std::int64_t> ruledOut = defensible(a, fa, b);
    for (const std::int64_t v : values) {
        if (v > 0 && v != fa && ruledOut.count(v) == 0) {
            d.slips.push_back(str(v));
        }
    }
    d.solution = {"Find the rule from the first pair, then apply it to " + str(b) + ".",
                  rule.written(a) + " = " + str(fa), rule.written(b) + " = " + d.key};
    return d;
}
