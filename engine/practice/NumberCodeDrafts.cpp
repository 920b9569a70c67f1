// Number codes (module 16, Medium): each letter written as a number worked from its place, the numbers
// one after another, as in "BKGE : 51225026" (each place squared, plus 1).
#include "CodeWords.h"
#include "Generators.h"
#include "PracticeRandom.h"

#include <set>
#include <string_view>
#include <vector>

namespace {

// What an option button shows whole.
constexpr std::size_t longestOption = 10;

// A letter's number: its place (from A or from Z), squared or not, times a whole number, plus another.
struct NumberRule {
    bool fromZ = false;
    bool squared = false;
    int times = 1;
    int plus = 0;
};

int placeOf(char letter, bool fromZ) {
    const int fromA = letter - 'A' + 1;
    return fromZ ? 27 - fromA : fromA;
}

int numberOf(const NumberRule& rule, int place) {
    return rule.times * (rule.squared ? place * place : place) + rule.plus;
}

std::string codeOf(const NumberRule& rule, std::string_view word) {
    std::string code;
    for (const char c : word) {
        code += std::to_string(numberOf(rule, placeOf(c, rule.fromZ)));
    }
    return code;
}

// Every letter of `word` has a number of 1 or more: a 0 or a minus sign would show where a number
// starts.
bool counted(const NumberRule& rule, std::string_view word) {
    for (const char c : word) {
        if (numberOf(rule, placeOf(c, rule.fromZ)) < 1) {
            return false;
        }
    }
    return true;
}

// Whether `rule` writes `word` as `code`; most rules part from it at the first letter.
bool writes(const NumberRule& rule, std::string_view word, std::string_view code) {
    std::size_t at = 0;
    for (const char c : word) {
        const std::string number = std::to_string(numberOf(rule, placeOf(c, rule.fromZ)));
        if (code.compare(at, number.size(), number) != 0) {
            return false;
        }
        at += number.size();
    }
    return at == code.size();
}

bool fits(const NumberRule& rule, std::string_view word) {
    return counted(rule, word) && codeOf(rule, word).size() <= longestOption;
}

// What the second word's code is by every rule a candidate could read out of the example: the place
// from either end, squared or not, times up to 5, moved by up to 9, the word read either way. The
// question is fair only when this is the key alone.
std::set<std::string> readings(std::string_view first, const std::string& example, std::string_view second) {
    const std::string firstBack(first.rbegin(), first.rend());
    const std::string secondBack(second.rbegin(), second.rend());
    std::set<std::string> codes;
    for (const bool back : {false, true}) {
        for (const bool fromZ : {false, true}) {
            for (const bool squared : {false, true}) {
                for (int times = 1; times <= 5; ++times) {
                    for (int plus = -9; plus <= 9; ++plus) {
                        const NumberRule rule{fromZ, squared, times, plus};
                        if (writes(rule, back ? firstBack : first, example)) {
                            codes.insert(codeOf(rule, back ? secondBack : second));
                        }
                    }
                }
            }
        }
    }
    return codes;
}

std::string ordinal(int n) {
    const int last = n % 10;
    const char* suffix =
        (n / 10 == 1 || last == 0 || last > 3) ? "th" : (last == 1 ? "st" : (last == 2 ? "nd" : "rd"));
    return std::to_string(n) + suffix;
}

bool worked(const NumberRule& rule) {
    return rule.squared || rule.times != 1 || rule.plus != 0;
}

std::string describe(const NumberRule& rule) {
    if (!worked(rule)) {
        return rule.fromZ ? "its place counted from Z (Z is 1, A is 26)"
                          : "its place in the alphabet (A is 1, Z is 26)";
    }
    std::string text = rule.times == 2 ? "twice " : (rule.times == 3 ? "three times " : "");
    text += rule.fromZ ? "its place counted from Z" : "its place in the alphabet";
    text += rule.squared ? (rule.fromZ ? ", squared" : " squared") : "";
    if (rule.plus != 0) {
        text +=
            (rule.plus > 0 ? ", plus " : ", minus ") + std::to_string(rule.plus > 0 ? rule.plus : -rule.plus);
    }
    return text;
}

// "2*8 + 4 = 20" for a letter at `place`.
std::string working(const NumberRule& rule, int place) {
    const std::string p = std::to_string(place);
    std::string text =
        rule.squared ? p + "*" + p : (rule.times > 1 ? std::to_string(rule.times) + "*" + p : p);
    if (rule.plus != 0) {
        text += (rule.plus > 0 ? " + " : " - ") + std::to_string(rule.plus > 0 ? rule.plus : -rule.plus);
    }
    return text + " = " + std::to_string(numberOf(rule, place));
}

// "B is 2 and 2*2 + 1 = 5", "S is 8th from Z and 2*8 + 4 = 20": the rule shown on the example.
std::string shownOn(const NumberRule& rule, char letter) {
    const int place = placeOf(letter, rule.fromZ);
    std::string text =
        std::string(1, letter) + " is " + (rule.fromZ ? ordinal(place) + " from Z" : std::to_string(place));
    return worked(rule) ? text + " and " + working(rule, place) : text;
}

// "N: 14*14 + 1 = 197" from A; "H is 19th: 2*19 + 4 = 42", then "X 3rd: ...", from Z.
std::string workedOn(const NumberRule& rule, char letter, bool firstLetter) {
    const int place = placeOf(letter, rule.fromZ);
    std::string text(1, letter);
    if (rule.fromZ) {
        text += (firstLetter ? " is " : " ") + ordinal(place);
    } else if (!worked(rule)) {
        text += " is " + std::to_string(place);
    }
    return worked(rule) ? text + ": " + working(rule, place) : text;
}

NumberRule drawRule(PracticeRandom& random) {
    NumberRule rule;
    rule.fromZ = random.oneIn(2);
    const int form = random.below(4);
    if (form == 0) {
        rule.plus = static_cast<int>(random.between(0, 3));
    } else if (form < 3) {
        rule.times = static_cast<int>(random.between(2, 3));
        rule.plus = static_cast<int>(random.between(-1, 4));
    } else {
        rule.squared = true;
        rule.plus = static_cast<int>(random.between(-1, 2));
    }
    return rule;
}

// The slips a candidate makes on one letter: counting it from the wrong end, one place off, leaving
// out the number added or the times, or not squaring it.
std::vector<int> slippedNumbers(const NumberRule& rule, int place) {
    NumberRule plain = rule;
    plain.plus = 0;
    NumberRule once = rule;
    once.times = 1;
    NumberRule unsquared = rule;
    unsquared.squared = false;
    return {numberOf(rule, 27 - place), numberOf(rule, place < 26 ? place + 1 : place - 1),
            numberOf(plain, place),     numberOf(once, place),
            numberOf(unsquared, place), numberOf(rule, place > 1 ? place - 1 : place + 1)};
}

} // namespace

std::optional<QuestionDraft> numberCodeDraft(PracticeRandom& random, Level) {
    const NumberRule rule = drawRule(random);
    std::vector<std::string_view> answerable;
    for (const std::string_view word : CodeWords::fourLetters) {
        if (fits(rule, word)) {
            answerable.push_back(word);
        }
    }
    const std::string_view first = random.pick(CodeWords::fourLetters);
    const std::string_view second = random.pick(answerable);
    if (first == second || !counted(rule, first)) {
        return std::nullopt;
    }
    QuestionDraft d;
    const std::string example = codeOf(rule, first);
    d.key = codeOf(rule, second);
    if (readings(first, example, second) != std::set<std::string>{d.key}) {
        return std::nullopt;
    }
    d.text = std::string(first) + " : " + example + " :: " + std::string(second) + " : ?";
    // Each slip on one letter of the key, the kinds in a random order and each on the next letter
    // round a shuffled turn, so that the slips fall on different letters; a slip that leaves the
    // number as it was, or makes the code too long to show, goes to the letter after.
    std::vector<std::size_t> letters{0, 1, 2, 3};
    random.shuffle(letters);
    std::vector<std::size_t> kinds{0, 1, 2, 3, 4, 5};
    random.shuffle(kinds);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (std::size_t n = 0; n < letters.size(); ++n) {
            const std::size_t slipped = letters[(k + n) % letters.size()];
            const int place = placeOf(second[slipped], rule.fromZ);
            const int number = slippedNumbers(rule, place)[kinds[k]];
            std::string slip;
            for (std::size_t i = 0; i < second.size(); ++i) {
                slip +=
                    std::to_string(i == slipped ? number : numberOf(rule, placeOf(second[i], rule.fromZ)));
            }
            if (number != numberOf(rule, place) && number >= 1 && slip.size() <= longestOption) {
                d.slips.push_back(slip);
                break;
            }
        }
    }
    std::string steps;
    for (std::size_t i = 0; i < second.size(); ++i) {
        steps += workedOn(rule, second[i], i == 0) + "; ";
    }
    d.solution = {"Each letter becomes " + describe(rule) + ": " + shownOn(rule, first[0]) + "; " +
                      shownOn(rule, first[1]) + ".",
                  steps + "so " + d.key};
    return d;
}
