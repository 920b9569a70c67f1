// Number series (module 14): the next term by a rule a candidate knows, shown by the terms before it.
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string str(std::int64_t v) {
    return std::to_string(v);
}

// Formats a value as a following term, for example -3 as " - 3" and 4 as " + 4".
std::string signedTerm(std::int64_t v) {
    return v < 0 ? " - " + str(-v) : " + " + str(v);
}

std::string plusOrMinus(std::int64_t v) {
    return v < 0 ? "minus " + str(-v) : "plus " + str(v);
}

// Joins terms[from] up to but not including terms[to] with commas; from equal to to gives an empty
// string.
std::string listed(const std::vector<std::int64_t>& terms, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += (i == from ? "" : ", ") + str(terms[i]);
    }
    return text;
}

// The terms of a rule: the shown ones, then the key, then the one after it.
struct Rule {
    // At least shown + 2 entries: seriesDraft reads the key at index shown and the term after it
    // at shown + 1.
    std::vector<std::int64_t> terms;
    // seriesDraft also reads three terms before the key, so every rule shows at least three terms.
    std::size_t shown = 5;
    std::vector<std::string> solution;
};

// A falling series starts at 80 or more and falls at most 12 a step, so its seven terms stay at or
// above 80 - 6*12 = 8.
Rule arithmetic(PracticeRandom& random) {
    Rule r;
    const bool down = random.oneIn(3);
    const std::int64_t d = random.between(2, down ? 12 : 15) * (down ? -1 : 1);
    std::int64_t t = down ? random.between(80, 160) : random.between(1, 50);
    for (int i = 0; i < 7; ++i, t += d) {
        r.terms.push_back(t);
    }
    r.solution = {"Each term " + std::string(d > 0 ? "adds " : "takes away ") + str(std::llabs(d)) + ".",
                  str(r.terms[4]) + signedTerm(d) + " = " + str(r.terms[5])};
    return r;
}

// With four terms shown, six terms are built; the largest next term is 7*3^5 = 1701 or 15*2^5 =
// 480.
Rule geometric(PracticeRandom& random) {
    Rule r;
    r.shown = 4;
    const std::int64_t ratio = random.oneIn(3) ? 3 : 2;
    std::int64_t t = random.between(1, ratio == 3 ? 7 : 15);
    for (int i = 0; i < 6; ++i, t *= ratio) {
        r.terms.push_back(t);
    }
    r.solution = {"Each term is " + str(ratio) + " times the one before.",
                  str(r.terms[3]) + "*" + str(ratio) + " = " + str(r.terms[4])};
    return r;
}

// (k + i)^power + c, k from kLo to kHi and c within `spread` either side of 0.
Rule powers(PracticeRandom& random, int power, std::int64_t kLo, std::int64_t kHi, std::int64_t spread,
            std::size_t shown) {
    // k and c are drawn in separate statements so their order is fixed.
    const std::int64_t k = random.between(kLo, kHi);
    const std::int64_t c = random.between(-spread, spread);
    Rule r;
    r.shown = shown;
    for (std::size_t i = 0; i < shown + 2; ++i) {
        const std::int64_t n = k + static_cast<std::int64_t>(i);
        r.terms.push_back((power == 2 ? n * n : n * n * n) + c);
    }
    // The key is terms[shown], whose base is k + shown; for example k = 3 and shown = 5 give 8.
    const std::int64_t next = k + static_cast<std::int64_t>(shown);
    const std::string what = power == 2 ? "squares" : "cubes";
    r.solution = {"The terms are the " + what + " of " + str(k) + ", " + str(k + 1) + ", " + str(k + 2) +
                      " and on" + (c == 0 ? "." : ", each " + plusOrMinus(c) + "."),
                  str(next) + "*" + str(next) + (power == 3 ? std::string("*").append(str(next)) : "") +
                      (c == 0 ? "" : signedTerm(c)) + " = " + str(r.terms[shown])};
    return r;
}

// For example t = 2, d = 3 and sd = 2 give 2, 5, 10, 17, 26, and the key is 26.
Rule secondDifference(PracticeRandom& random) {
    Rule r;
    r.shown = 4;
    const std::int64_t sd = random.between(2, 20);
    std::int64_t d = random.between(3, 30);
    std::int64_t t = random.between(2, 40);
    for (int i = 0; i < 6; ++i, t += d, d += sd) {
        r.terms.push_back(t);
    }
    // d3 is the last shown difference; adding sd to it gives the step to the key.
    const std::int64_t d3 = r.terms[3] - r.terms[2];
    r.solution = {"The differences " + str(r.terms[1] - r.terms[0]) + ", " + str(r.terms[2] - r.terms[1]) +
                      ", " + str(d3) + " grow by " + str(sd) + " each time.",
                  str(d3) + " + " + str(sd) + " = " + str(d3 + sd),
                  str(r.terms[3]) + " + " + str(d3 + sd) + " = " + str(r.terms[4])};
    return r;
}

// Each term r times the one before, plus c.
Rule timesPlus(PracticeRandom& random, std::size_t shown) {
    Rule r;
    r.shown = shown;
    const std::int64_t ratio = random.oneIn(3) ? 3 : 2;
    // Zero becomes 1, so the rule is never plain multiplication; 1 is then twice as likely as any
    // other value.
    std::int64_t c = random.between(-5, 9);
    c = c == 0 ? 1 : c;
    std::int64_t t = random.between(3, 15);
    // A negative c can make terms negative, for example 3, 1, -3 for t = 3, ratio 2 and c = -5,
    // and seriesDraft then rejects the draft.
    for (std::size_t i = 0; i < shown + 2; ++i, t = t * ratio + c) {
        r.terms.push_back(t);
    }
    r.solution = {"Each term is " + str(ratio) + " times the one before, " + plusOrMinus(c) + ".",
                  str(r.terms[shown - 1]) + "*" + str(ratio) + signedTerm(c) + " = " + str(r.terms[shown])};
    return r;
}

Rule doublingDifferences(PracticeRandom& random) {
    Rule r;
    std::int64_t d = random.between(1, 9);
    std::int64_t t = random.between(1, 30);
    for (int i = 0; i < 7; ++i, t += d, d *= 2) {
        r.terms.push_back(t);
    }
    // last is the difference between the fourth and fifth shown terms; the key adds twice last to
    // the fifth.
    const std::int64_t last = r.terms[4] - r.terms[3];
    r.solution = {
        "The differences double: " +
            listed({r.terms[1] - r.terms[0], r.terms[2] - r.terms[1], r.terms[3] - r.terms[2], last}, 0, 4) +
            ".",
        str(last) + "*2 = " + str(last * 2),
        str(r.terms[4]) + " + " + str(last * 2) + " = " + str(r.terms[5])};
    return r;
}

// The 1st, 3rd, 5th and 7th terms come from one counter rising by a, the others from a counter
// starting at 40 or more and moving by b; with at most three steps of 12 it stays at or above 4.
Rule interleaved(PracticeRandom& random) {
    Rule r;
    r.shown = 6;
    const std::int64_t a = random.between(2, 12);
    const std::int64_t b = random.signedBetween(2, 12);
    std::int64_t odd = random.between(1, 30);
    std::int64_t even = random.between(40, 90);
    for (int i = 0; i < 8; ++i) {
        r.terms.push_back(i % 2 == 0 ? odd : even);
        (i % 2 == 0 ? odd : even) += i % 2 == 0 ? a : b;
    }
    r.solution = {"Two series alternate: the 1st, 3rd and 5th terms add " + str(a) +
                      "; the 2nd, 4th and 6th" + (b > 0 ? " add " : " take away ") + str(std::llabs(b)) + ".",
                  str(r.terms[4]) + " + " + str(a) + " = " + str(r.terms[6])};
    return r;
}

// After terms at even indices the rule adds and after odd ones it multiplies; the key, at index 5,
// follows index 4 and so is an addition.
Rule alternatingSteps(PracticeRandom& random) {
    Rule r;
    const std::int64_t add = random.between(1, 9);
    const std::int64_t times = random.between(2, 3);
    std::int64_t t = random.between(1, 9);
    for (int i = 0; i < 7; ++i) {
        r.terms.push_back(t);
        t = i % 2 == 0 ? t + add : t * times;
    }
    r.solution = {"The steps alternate: add " + str(add) + ", then multiply by " + str(times) + ".",
                  str(r.terms[4]) + " + " + str(add) + " = " + str(r.terms[5])};
    return r;
}

Rule sumOfTwo(PracticeRandom& random) {
    Rule r;
    // A braced list draws its two starting terms left to right, so the order is fixed.
    r.terms = {random.between(1, 12), random.between(1, 15)};
    while (r.terms.size() < 8) {
        r.terms.push_back(r.terms[r.terms.size() - 1] + r.terms[r.terms.size() - 2]);
    }
    r.shown = 6;
    r.solution = {"Each term is the sum of the two before it.",
                  str(r.terms[4]) + " + " + str(r.terms[5]) + " = " + str(r.terms[6])};
    return r;
}

// At the simple level arithmetic series come half the time and geometric series or squares a
// quarter each; the complex level picks among five rules equally.
Rule drawRule(PracticeRandom& random, Level level) {
    switch (level) {
    case Level::Simple:
        switch (random.below(4)) {
        case 0:
        case 1:
            return arithmetic(random);
        case 2:
            return geometric(random);
        default:
            return powers(random, 2, 1, 20, 0, 5);
        }
    case Level::Medium:
        switch (random.below(4)) {
        case 0:
            return secondDifference(random);
        case 1:
            return timesPlus(random, 4);
        case 2:
            // The ?: condition is drawn before the chosen call's own draws; cubes use bases 1 to 8
            // and squares 2 to 25, each with a constant within 9.
            return random.oneIn(3) ? powers(random, 3, 1, 8, 9, 4) : powers(random, 2, 2, 25, 9, 4);
        default:
            return doublingDifferences(random);
        }
    case Level::Complex:
        switch (random.below(5)) {
        case 0:
            return interleaved(random);
        case 1:
            return alternatingSteps(random);
        case 2:
            return sumOfTwo(random);
        case 3:
            return timesPlus(random, 5);
        default:
            return powers(random, 3, 2, 12, 12, 5);
        }
    }
    return {};
}

} // namespace

// Draws a rule, rejects it when the key or a shown term is negative or the term after the key has
// more than eight digits, and builds the stem, key, slips and solution.
std::optional<QuestionDraft> seriesDraft(PracticeRandom& random, Level level) {
    const Rule rule = drawRule(random, level);
    const std::vector<std::int64_t>& t = rule.terms;
    const std::size_t n = rule.shown;
    const std::int64_t key = t[n];
    // The range covers the shown terms and the key; the term after the key is only checked for
    // length.
    if (std::any_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n) + 1,
                    [](std::int64_t v) { return v < 0; }) ||
        NumberText::digitCount(t[n + 1]) > 8) {
        return std::nullopt;
    }
    QuestionDraft d;
    d.text = listed(t, 0, n) + ", ?";
    d.key = str(key);
    // The rule applied once too often, the last step repeated, the step before it repeated, a slip of one.
    std::vector<std::int64_t> ruled = {t[n + 1], t[n - 1] + (t[n - 1] - t[n - 2]),
                                       t[n - 1] + (t[n - 2] - t[n - 3])};
    std::vector<std::int64_t> near = {key + 1, key - 1, key + 2, key - 2, key + 10};
    // The two groups are shuffled separately and the rule-based ones stay first, so placeOptions
    // takes near misses only when rule-based slips repeat or match the key.
    random.shuffle(ruled);
    random.shuffle(near);
    ruled.insert(ruled.end(), near.begin(), near.end());
    for (const std::int64_t v : ruled) {
        // Zero is kept as a slip; only negative values are dropped.
        if (v >= 0) {
            d.slips.push_back(str(v));
        }
    }
    d.solution = rule.solution;
    return d;
}
