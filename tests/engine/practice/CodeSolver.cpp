// Module 16: "WORD : CODE :: WORD : ?". The families a candidate tries: letters moved by a step that is
// the same, grows evenly or takes turns (on the word or on it written backwards), letters taken from
// the other end of the alphabet and moved, and letters written as numbers worked from their places
// (from A or from Z, squared or not, times up to 6, moved by up to 10, forwards or backwards), or
// their places added up.
#include "PracticeSolver.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

int wrap(int v) {
    return ((v % 26) + 26) % 26;
}

// Per-letter steps (0 to 25) that carry `from` onto `to`.
std::vector<int> stepsBetween(const std::string& from, const std::string& to) {
    std::vector<int> steps;
    for (std::size_t i = 0; i < from.size(); ++i) {
        steps.push_back(wrap(to[i] - from[i]));
    }
    return steps;
}

// The step at each place by a pattern fitted to the example's steps: even growth or two in turn.
std::vector<std::vector<int>> stepPatterns(const std::vector<int>& steps, std::size_t length) {
    std::vector<std::vector<int>> patterns;
    if (steps.size() < 3) {
        return patterns;
    }
    const int growth = wrap(steps[1] - steps[0]);
    bool even = true;
    bool turns = true;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        even = even && wrap(steps[i] - steps[i - 1]) == growth;
        turns = turns && (i < 2 || steps[i] == steps[i - 2]);
    }
    std::vector<int> evenSteps;
    std::vector<int> turnSteps;
    for (std::size_t i = 0; i < length; ++i) {
        evenSteps.push_back(wrap(steps[0] + growth * static_cast<int>(i)));
        turnSteps.push_back(steps[i % 2]);
    }
    if (even) {
        patterns.push_back(evenSteps);
    }
    // Two steps in turn need two letters of each to show.
    if (turns && steps.size() >= 4) {
        patterns.push_back(turnSteps);
    }
    return patterns;
}

std::string moved(const std::string& word, const std::vector<int>& steps) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        out += static_cast<char>('A' + wrap(word[i] - 'A' + steps[i]));
    }
    return out;
}

std::string fromOtherEnd(const std::string& word) {
    std::string out;
    for (const char c : word) {
        out += static_cast<char>('Z' - (c - 'A'));
    }
    return out;
}

// Each letter's place (from A or from Z), raised to `power`, times `times`, plus `offset`, the numbers
// written one after another.
std::string placesWritten(const std::string& word, int offset, bool fromZ, int power = 1, int times = 1) {
    std::string out;
    for (const char c : word) {
        const int place = (fromZ ? 'Z' - c : c - 'A') + 1;
        out += std::to_string(times * (power == 2 ? place * place : place) + offset);
    }
    return out;
}

} // namespace

SolverVerdict solveCode(const Question& q) {
    std::istringstream in(q.text);
    std::string w1, colon1, code1, sep, w2;
    if (!(in >> w1 >> colon1 >> code1 >> sep >> w2) || colon1 != ":" || sep != "::") {
        return {{}, "not a code question"};
    }
    std::set<std::string> predicted;
    const bool digits = code1.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        for (const bool backwards : {false, true}) {
            const std::string a = backwards ? std::string(w1.rbegin(), w1.rend()) : w1;
            const std::string b = backwards ? std::string(w2.rbegin(), w2.rend()) : w2;
            for (int power = 1; power <= 2; ++power) {
                for (int times = 1; times <= 6; ++times) {
                    for (int offset = -10; offset <= 10; ++offset) {
                        for (const bool fromZ : {false, true}) {
                            if (placesWritten(a, offset, fromZ, power, times) == code1) {
                                predicted.insert(placesWritten(b, offset, fromZ, power, times));
                            }
                        }
                    }
                }
            }
        }
        int sum1 = 0;
        int sum2 = 0;
        for (const char c : w1) {
            sum1 += c - 'A' + 1;
        }
        for (const char c : w2) {
            sum2 += c - 'A' + 1;
        }
        if (std::to_string(sum1) == code1) {
            predicted.insert(std::to_string(sum2));
        }
    } else if (code1.size() == w1.size()) {
        for (const bool backwards : {false, true}) {
            for (const bool otherEnd : {false, true}) {
                if (backwards && otherEnd) {
                    continue;
                }
                auto prepare = [&](std::string w) {
                    w = backwards ? std::string(w.rbegin(), w.rend()) : w;
                    return otherEnd ? fromOtherEnd(w) : w;
                };
                for (const auto& pattern : stepPatterns(stepsBetween(prepare(w1), code1), w2.size())) {
                    predicted.insert(moved(prepare(w2), pattern));
                }
            }
        }
    }
    return fromPredictions(predicted, q);
}
