// Module 14: every rule family a candidate tries, fitted to the shown terms; an option is right when a
// family that fits every shown term predicts it.
#include "PracticeSolver.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {

using Terms = std::vector<std::int64_t>;
using Predictor = std::function<std::optional<std::int64_t>(const Terms&)>;

// One fewer term than given; zero or one term gives none.
Terms differences(const Terms& t) {
    Terms d;
    for (std::size_t i = 1; i < t.size(); ++i) {
        d.push_back(t[i] - t[i - 1]);
    }
    return d;
}

// An empty list counts as all equal, and front() is then never read.
bool allEqual(const Terms& t) {
    for (const auto v : t) {
        if (v != t.front()) {
            return false;
        }
    }
    return true;
}

// Constant k-th differences, with at least two of them to agree.
std::optional<std::int64_t> constantDifference(Terms t, int order) {
    // Example, order 2 on 25, 36, 49, 64, 81: differences 11 to 17, then 2, 2, 2; the next term
    // adds back 2 + 17 + 81 = 100.
    std::vector<Terms> rows{t};
    for (int i = 0; i < order; ++i) {
        rows.push_back(differences(rows.back()));
    }
    // A single k-th difference proves nothing, so three terms never fit order 2.
    if (rows.back().size() < 2 || !allEqual(rows.back())) {
        return std::nullopt;
    }
    std::int64_t next = rows.back().back();
    for (int i = order - 1; i >= 0; --i) {
        next += rows[static_cast<std::size_t>(i)].back();
    }
    return next;
}

// t[i+1] = r*t[i] + c, fitted on the first three terms and checked on the rest.
std::optional<std::int64_t> affine(const Terms& t) {
    // Needs four terms so the fit on three is checked at least once, and equal first terms would
    // divide by zero; 7, 28, 91, 280 gives r = 63/21 = 3, c = 7, next 847.
    if (t.size() < 4 || t[1] == t[0] || (t[2] - t[1]) % (t[1] - t[0]) != 0) {
        return std::nullopt;
    }
    const std::int64_t r = (t[2] - t[1]) / (t[1] - t[0]);
    const std::int64_t c = t[1] - r * t[0];
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] != r * t[i - 1] + c) {
            return std::nullopt;
        }
    }
    return r * t.back() + c;
}

// t[i] = (k + i)^p + c for some whole k from 0 to 100.
std::optional<std::int64_t> shiftedPowers(const Terms& t, int p) {
    // Any p other than 2 cubes.
    auto pw = [p](std::int64_t n) { return p == 2 ? n * n : n * n * n; };
    // The first k that fits wins; fewer than four terms never fit.
    for (std::int64_t k = 0; k <= 100; ++k) {
        const std::int64_t c = t[0] - pw(k);
        bool fits = true;
        for (std::size_t i = 1; i < t.size() && fits; ++i) {
            fits = t[i] == pw(k + static_cast<std::int64_t>(i)) + c;
        }
        if (fits && t.size() >= 4) {
            return pw(k + static_cast<std::int64_t>(t.size())) + c;
        }
    }
    return std::nullopt;
}

// Differences in a constant whole ratio.
std::optional<std::int64_t> geometricDifferences(const Terms& t) {
    const Terms d = differences(t);
    // 17, 18, 20, 24, 32 has differences 1, 2, 4, 8, ratio 2, so the next is 32 + 16 = 48.
    if (d.size() < 3 || d[0] == 0 || d[1] % d[0] != 0) {
        return std::nullopt;
    }
    const std::int64_t r = d[1] / d[0];
    for (std::size_t i = 1; i < d.size(); ++i) {
        if (d[i] != d[i - 1] * r) {
            return std::nullopt;
        }
    }
    return t.back() + d.back() * r;
}

// Odd and even places each an arithmetic series of at least three terms.
std::optional<std::int64_t> interleavedSeries(const Terms& t) {
    // Six terms give each half three.
    if (t.size() < 6) {
        return std::nullopt;
    }
    Terms halves[2];
    for (std::size_t i = 0; i < t.size(); ++i) {
        halves[i % 2].push_back(t[i]);
    }
    if (!allEqual(differences(halves[0])) || !allEqual(differences(halves[1]))) {
        return std::nullopt;
    }
    // The next term's place, t.size(), falls in half t.size() % 2: for 7, 78, 19, 74, 31, 70 that
    // is 7, 19, 31, so 31 + 12 = 43.
    const Terms& next = halves[t.size() % 2];
    return next.back() + (next[1] - next[0]);
}

// Two steps taking turns, each an addition or a whole multiplication.
std::optional<std::int64_t> alternatingSteps(const Terms& t) {
    if (t.size() < 5) {
        return std::nullopt;
    }
    std::set<std::int64_t> predictions;
    for (int kinds = 0; kinds < 4; ++kinds) {
        std::int64_t step[2];
        bool fits = true;
        for (int s = 0; s < 2 && fits; ++s) {
            // Bit s of kinds makes step s a multiplication; add-add, times-add, add-times and
            // times-times are tried in that order and the first that fits is returned.
            const bool times = (kinds >> s) & 1;
            const std::int64_t from = t[static_cast<std::size_t>(s)];
            const std::int64_t to = t[static_cast<std::size_t>(s) + 1];
            // A multiplying step needs a nonzero start and a whole ratio.
            fits = !times || (from != 0 && to % from == 0);
            step[s] = times ? (fits ? to / from : 0) : to - from;
        }
        for (std::size_t i = 1; i < t.size() && fits; ++i) {
            // Step 0 makes t[1], step 1 makes t[2], and so on in turn.
            const int s = static_cast<int>((i - 1) % 2);
            fits = t[i] == (((kinds >> s) & 1) ? t[i - 1] * step[s] : t[i - 1] + step[s]);
        }
        if (fits) {
            const int s = static_cast<int>((t.size() - 1) % 2);
            return ((kinds >> s) & 1) ? t.back() * step[s] : t.back() + step[s];
        }
    }
    return std::nullopt;
}

// Each term the sum of the two before it, plus a constant.
std::optional<std::int64_t> sumOfPrevious(const Terms& t) {
    if (t.size() < 4) {
        return std::nullopt;
    }
    // 3, 3, 6, 9, 15, 24 gives c = 6 - 3 - 3 = 0, so the next is 24 + 15 = 39.
    const std::int64_t c = t[2] - t[1] - t[0];
    for (std::size_t i = 2; i < t.size(); ++i) {
        if (t[i] != t[i - 1] + t[i - 2] + c) {
            return std::nullopt;
        }
    }
    return t.back() + t[t.size() - 2] + c;
}

} // namespace

SolverVerdict solveSeries(const Question& q) {
    Terms terms;
    std::istringstream in(q.text);
    std::string item;
    // Reads comma-separated terms up to the one holding ?; stoll skips the space after each comma.
    while (std::getline(in, item, ',')) {
        if (item.find('?') != std::string::npos) {
            break;
        }
        terms.push_back(std::stoll(item));
    }
    // Three terms is the floor here, though most families ask for more.
    if (terms.size() < 3) {
        return {{}, "too few terms"};
    }
    const std::vector<Predictor> families = {
        [](const Terms& t) { return constantDifference(t, 1); },
        [](const Terms& t) { return constantDifference(t, 2); },
        [](const Terms& t) { return constantDifference(t, 3); },
        affine,
        [](const Terms& t) { return shiftedPowers(t, 2); },
        [](const Terms& t) { return shiftedPowers(t, 3); },
        geometricDifferences,
        interleavedSeries,
        alternatingSteps,
        sumOfPrevious,
    };
    std::set<std::string> predicted;
    // Every family is tried and each distinct prediction kept, so two fitting families that
    // disagree mark two options right, and families that agree count once.
    for (const Predictor& family : families) {
        if (const auto next = family(terms)) {
            predicted.insert(std::to_string(*next));
        }
    }
    return fromPredictions(predicted, q);
}
