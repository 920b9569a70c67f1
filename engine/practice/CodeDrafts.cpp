// Alphabetic codes (module 16): a word and its code, a second word, and its code by the same rule.
#include "CodeWords.h"
#include "Generators.h"
#include "PracticeRandom.h"

#include <string_view>

namespace {

int place(char letter) {
    return letter - 'A' + 1;
}

char letterAt(int position) {
    return static_cast<char>('A' + ((position - 1) % 26 + 26) % 26);
}

// Each letter moved along the alphabet by its own step, wrapping from Z to A.
std::string shifted(std::string_view word, const std::vector<int>& steps) {
    std::string code;
    for (std::size_t i = 0; i < word.size(); ++i) {
        code += letterAt(place(word[i]) + steps[i % steps.size()]);
    }
    return code;
}

std::string opposite(std::string_view word) {
    std::string code;
    for (const char c : word) {
        code += letterAt(27 - place(c));
    }
    return code;
}

std::string reversed(std::string_view word) {
    return std::string(word.rbegin(), word.rend());
}

// The letters' places written one after another, each moved by `offset` (A=1 when 0).
std::string placesOf(std::string_view word, int offset, bool fromZ = false) {
    std::string code;
    for (const char c : word) {
        code += std::to_string((fromZ ? 27 - place(c) : place(c)) + offset);
    }
    return code;
}

std::string stepsText(const std::vector<int>& steps) {
    std::string text;
    for (const int s : steps) {
        text += (text.empty() ? "" : ", ") + std::string(s >= 0 ? "+" : "") + std::to_string(s);
    }
    return text;
}

std::string moves(int step) {
    return "Each letter moves " + std::to_string(step < 0 ? -step : step) +
           (step < 0 ? " back" : " forward") + " in the alphabet.";
}

} // namespace

std::optional<QuestionDraft> codeDraft(PracticeRandom& random, Level level) {
    if (level == Level::Medium) {
        return numberCodeDraft(random, level);
    }
    const int kind = random.below(4);
    const bool longWords = level == Level::Complex && kind == 3;
    std::string_view first;
    std::string_view second;
    if (level == Level::Simple) {
        first = random.pick(CodeWords::threeLetters);
        second = random.pick(CodeWords::threeLetters);
    } else if (longWords) {
        first = random.pick(CodeWords::fiveLetters);
        second = random.pick(CodeWords::fiveLetters);
    } else {
        first = random.pick(CodeWords::fourLetters);
        second = random.pick(CodeWords::fourLetters);
    }
    if (first == second) {
        return std::nullopt;
    }
    QuestionDraft d;
    std::vector<int> steps;
    std::string method;
    auto lettersRule = [&](std::vector<int> s, std::string how) {
        steps = std::move(s);
        method = std::move(how);
    };
    const bool numbers = level == Level::Simple && kind < 2;
    const int k = static_cast<int>(random.between(1, level == Level::Simple ? 3 : 5));
    if (level == Level::Simple) {
        lettersRule({k}, moves(k));
    } else if (kind == 0) {
        lettersRule({1, 2, 3, 4}, "The letters move +1, +2, +3, +4 in turn.");
    } else if (kind == 1) {
        lettersRule({k, -k}, "The letters move " + stepsText({k, -k}) + " in turn.");
    } else if (kind == 2) {
        lettersRule({k}, "The word is written backwards, then e" + moves(k).substr(1));
    } else {
        lettersRule({-k}, moves(-k));
    }
    const bool reverse = level == Level::Complex && kind == 2;
    const std::string firstWord(first);
    const std::string secondWord(second);
    auto code = [&](const std::string& word, const std::vector<int>& s) {
        return numbers ? placesOf(word, 0) : shifted(reverse ? reversed(word) : word, s);
    };
    d.text = firstWord + " : " + code(firstWord, steps) + " :: " + secondWord + " : ?";
    d.key = code(secondWord, steps);
    // Each slip is a rule of its own; one that also turns the first word into its code would be
    // as right as the key, so it is left out.
    const std::string example = code(firstWord, steps);
    auto keepSlips = [&](auto slipOf) {
        for (int i = 0; i < 5; ++i) {
            if (slipOf(firstWord, i) != example) {
                d.slips.push_back(slipOf(secondWord, i));
            }
        }
    };
    if (numbers) {
        method = "Each letter is written as its place in the alphabet (A is 1, Z is 26).";
        // Counting from A=0 or from 2, counting the other way, two letters swapped, one place off by one.
        keepSlips([&](std::string w, int i) {
            if (i == 2) {
                std::swap(w[0], w[1]);
            } else if (i == 3) {
                w.back() = letterAt(place(w.back()) + 1);
            }
            return placesOf(w, i == 0 ? -1 : (i == 4 ? 1 : 0), i == 1);
        });
    } else {
        std::vector<int> more = steps;
        std::vector<int> back = steps;
        for (int& s : more) {
            s += s > 0 ? 1 : -1;
        }
        for (int& s : back) {
            s = -s;
        }
        // One step too many, the steps turned round, one letter slipped, backwards or not, the letters
        // taken from the other end of the alphabet.
        keepSlips([&](const std::string& w, int i) {
            switch (i) {
            case 0:
                return code(w, more);
            case 1:
                return code(w, back);
            case 2: {
                std::string slipped = code(w, steps);
                slipped[1] = letterAt(place(slipped[1]) + 1);
                return slipped;
            }
            case 3:
                return reverse ? shifted(w, steps) : shifted(reversed(w), steps);
            default:
                return opposite(w);
            }
        });
    }
    random.shuffle(d.slips);
    d.solution = {method, firstWord + " → " + example, secondWord + " → " + d.key};
    return d;
}
