// The answer keys of the compiled-in questions, checked by computing each answer.
#include "Module1.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct ComputedAnswer {
    int module, level, slot;
    double value; // the exact answer; the key must name the option closest to it
};

int keyIndex(const QuestionBank& bank, int module, int level, int slot) {
    return bank.cell(module, level, slot, FieldAnswer).at(0) - 'a';
}

double number(const std::string& caption) {
    return std::stod(caption);
}

double product(const std::string& caption) {
    const auto star = caption.find('*');
    return std::stod(caption.substr(0, star)) * std::stod(caption.substr(star + 1));
}

// Index of the option whose caption, read by `read`, is closest to `value`; -1 when two options tie.
int closestOption(const QuestionBank& bank, int module, int level, int slot, double value,
                  double (*read)(const std::string&) = number) {
    int best = -1;
    double bestDistance = 0;
    bool tie = false;
    for (int i = 0; i < 4; ++i) {
        const std::string& caption = bank.cell(module, level, slot, FieldOption1 + i);
        const double distance = std::abs(read(caption) - value);
        if (best < 0 || distance < bestDistance - 1e-9) {
            best = i;
            bestDistance = distance;
            tie = false;
        } else if (std::abs(distance - bestDistance) < 1e-9 &&
                   caption != bank.cell(module, level, slot, FieldOption1 + best)) {
            tie = true;
        }
    }
    return tie ? -1 : best;
}

} // namespace

TEST(ContentKeys, arithmeticKeysNameTheComputedAnswer) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    const ComputedAnswer cases[] = {
        {0, 1, 0, 105.33 - 818.07},
        {0, 1, 1, 961.77 - 884.45},
        {1, 1, 0, 992.0 * 810},
        {1, 1, 1, 712.0 * 109},
        {3, 1, 0, 5.45 * 9.3},
        {3, 1, 1, 16.97 * 10.77},
        {4, 1, 0, std::sqrt(841.0)},
        {4, 1, 1, std::cbrt(125.0)},
        {5, 1, 0, 58380.0 / 973},
        {5, 1, 1, 10440.0 / 348},
        {6, 1, 0, 25377.78 / 687},
        {6, 1, 1, 29063.6 / 452},
        {7, 1, 0, 9.0 / 25}, // the inverse of 25/9
        {7, 1, 1, 0.60 * 47},
        {8, 1, 0, 174.0 * 166},
        {8, 1, 1, 148.0 * 132},
        {9, 1, 0, 56 / (32.0 / 80) * 86},
        {9, 1, 1, (15.0 / 41 / 38) * 75},
        {14, 1, 0, 86 + (86 - 41) + 18},   // differences 27, 45, 63
        {14, 1, 1, 110 + (110 - 55) + 22}, // differences 33, 55, 77
        {15, 1, 0, (5 + 1) * (5 + 1)},     // n : (n + 1)²
        {15, 1, 1, 11 * 11 + 2},           // n : n² + 2

        {0, 0, 0, 48.5 + 23.7},
        {0, 0, 1, 305 - 178},
        {1, 0, 0, 25 * 36},
        {1, 0, 1, 48 * 12},
        {3, 0, 0, 4.9 * 6.1},
        {3, 0, 1, 12.5 * 8.2},
        {4, 0, 0, 15 * 15},
        {4, 0, 1, std::sqrt(144.0)},
        {5, 0, 0, 144.0 / 12},
        {5, 0, 1, 630.0 / 15},
        {6, 0, 0, 98.4 / 4},
        {6, 0, 1, 157.5 / 7},
        {7, 0, 0, 0.25 * 80},
        {7, 0, 1, 1.0 / 4},
        {8, 0, 0, 35 * 35},
        {8, 0, 1, 99 * 97},
        {9, 0, 0, (12 + 8) * 5},
        {9, 0, 1, 48.0 / 6 + 7},
        {14, 0, 0, 8 + 2},     // add 2
        {14, 0, 1, 24 * 2},    // double
        {15, 0, 0, 2 * 7},     // n : 2n
        {15, 0, 1, 4 * 4 * 4}, // n : n³

        {0, 2, 0, 1024.56 - 387.89 + 56.07},
        {0, 2, 1, 7845.3 - 2987.65 - 1203.08},
        {1, 2, 0, 4873.0 * 967},
        {1, 2, 1, 3096.0 * 2087},
        {3, 2, 0, 23.47 * 18.92},
        {3, 2, 1, 67.38 * 45.71},
        {4, 2, 0, std::cbrt(2744.0)},
        {4, 2, 1, std::sqrt(7056.0)},
        {5, 2, 0, 91476.0 / 108},
        {5, 2, 1, 250401.0 / 573},
        {6, 2, 0, 48731.6 / 238},
        {6, 2, 1, 93128.45 / 517},
        {7, 2, 0, 6.0 / 17},
        {7, 2, 1, 0.375 * 264},
        {8, 2, 0, 996.0 * 988},
        {8, 2, 1, 1012.0 * 1007},
        {9, 2, 0, (125.0 / 25) * (84.0 / 12) + 19},
        {9, 2, 1, (7.2 * 15) / (0.36 * 25)},
        {14, 2, 0, 30 + 12},       // differences 4, 6, 8, 10, 12
        {14, 2, 1, 47 * 2 + 1},    // double and add one
        {15, 2, 0, 9 * 9 + 1},     // n : n² + 1
        {15, 2, 1, 6 * 6 * 6 - 6}, // n : n³ − n
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bank.cell(c.module, c.level, c.slot, FieldQuestion));
        EXPECT_EQ(keyIndex(bank, c.module, c.level, c.slot),
                  closestOption(bank, c.module, c.level, c.slot, c.value));
    }
}

// "What is N approximately equal to?": the key names the product closest to N.
TEST(ContentKeys, approximationKeysNameTheClosestProduct) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& question = bank.cell(2, level, slot, FieldQuestion);
            SCOPED_TRACE(question);
            const double target = std::stod(question.substr(question.find_first_of("0123456789")));
            EXPECT_EQ(keyIndex(bank, 2, level, slot), closestOption(bank, 2, level, slot, target, product));
        }
    }
}

// Each example's code follows from its word by one rule; the key is the asked word under that rule, and no
// other option is.
TEST(ContentKeys, letterCodeKeysFollowTheirExamplesRule) {
    const auto places = [](const std::string& word) {
        std::string code;
        for (char letter : word) {
            code += std::to_string(letter - 'A' + 1);
        }
        return code;
    };
    const auto shifted = [](const std::string& word) {
        std::string code = word;
        for (char& letter : code) {
            letter = static_cast<char>(letter + 1);
        }
        return code;
    };
    // B → 5, K → 122, G → 50, E → 26.
    const auto squaredPlusOne = [](const std::string& word) {
        std::string code;
        for (char letter : word) {
            const int place = letter - 'A' + 1;
            code += std::to_string(place * place + 1);
        }
        return code;
    };
    // Twice the place counted from Z, plus four: S → 20, U → 16, E → 48; so X → 10.
    const auto fromZDoubledPlusFour = [](const std::string& word) {
        std::string code;
        for (char letter : word) {
            code += std::to_string(2 * ('Z' - letter + 1) + 4);
        }
        return code;
    };
    struct Case {
        int level, slot;
        std::function<std::string(const std::string&)> rule;
        const char *example, *exampleCode, *word;
    };
    const Case cases[] = {
        {0, 0, places, "CAT", "3120", "DOG"},
        {0, 1, shifted, "ABC", "BCD", "PQR"},
        {1, 0, squaredPlusOne, "BKGE", "51225026", "NYGG"},
        {1, 1, fromZDoubledPlusFour, "SSUE", "20201648", "HXJO"},
        {2, 0, places, "FACE", "6135", "BEAD"},
        {2, 1, shifted, "COLD", "DPME", "WARM"},
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const auto& c : cases) {
        const std::string question =
            std::string(c.example) + " : " + c.exampleCode + " :: " + c.word + " : ?";
        SCOPED_TRACE(question);
        ASSERT_EQ(bank.cell(16, c.level, c.slot, FieldQuestion), question);
        ASSERT_EQ(c.rule(c.example), c.exampleCode);
        const int key = keyIndex(bank, 16, c.level, c.slot);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bank.cell(16, c.level, c.slot, FieldOption1 + i) == c.rule(c.word), i == key)
                << "option " << i;
        }
    }
}

// "n:m, k:?" — every simple rule that takes n to m, applied to k, gives the key or no option at all, and one
// of them gives the key: a distractor that a simple rule also explains would be a second right answer.
TEST(ContentKeys, numberRelationKeyIsTheOnlyOptionASimpleRuleGives) {
    using Rule = std::function<long long(long long)>;
    std::vector<Rule> rules;
    const auto power = [](long long base, int exponent) {
        long long result = 1;
        for (int i = 0; i < exponent; ++i) {
            result *= base;
        }
        return result;
    };
    for (int small = -10; small <= 10; ++small) {
        for (int factor = 1; factor <= 30; ++factor) {
            rules.push_back([=](long long n) { return factor * n + small; });
        }
        for (int exponent = 2; exponent <= 3; ++exponent) {
            for (int factor = 1; factor <= 3; ++factor) {
                rules.push_back([=](long long n) { return factor * power(n, exponent) + small; });
            }
            for (int sign : {-1, 1}) {
                rules.push_back([=](long long n) { return power(n, exponent) + sign * n + small; });
            }
            for (int shift = -3; shift <= 3; ++shift) {
                rules.push_back([=](long long n) { return power(n + shift, exponent) + small; });
            }
        }
        for (int base = 2; base <= 3; ++base) {
            for (int factor = 1; factor <= 3; ++factor) {
                rules.push_back(
                    [=](long long n) { return factor * power(base, static_cast<int>(n)) + small; });
            }
        }
    }
    for (int base = 2; base <= 3; ++base) {
        for (int shift = -3; shift <= 3; ++shift) {
            rules.push_back([=](long long n) { return power(base, static_cast<int>(n + shift)); });
        }
    }
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& question = bank.cell(15, level, slot, FieldQuestion);
            SCOPED_TRACE(question);
            long long n = 0, m = 0, k = 0;
            ASSERT_EQ(std::sscanf(question.c_str(), "%lld:%lld, %lld:?", &n, &m, &k), 3);
            std::set<long long> given;
            for (const Rule& rule : rules) {
                if (rule(n) == m) {
                    given.insert(rule(k));
                }
            }
            const int key = keyIndex(bank, 15, level, slot);
            for (int i = 0; i < 4; ++i) {
                const long long option = std::stoll(bank.cell(15, level, slot, FieldOption1 + i));
                EXPECT_EQ(given.count(option) == 1, i == key) << "option " << i << ": " << option;
            }
        }
    }
}

// A word question whose key alone starts with a capital (or alone without one) gives the answer away.
TEST(ContentKeys, wordOptionsShareTheCaseOfTheirFirstLetter) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int module : {17, 18, 19, 23, 24}) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                SCOPED_TRACE(bank.cell(module, level, slot, FieldQuestion));
                std::set<bool> capitals;
                for (int i = 0; i < 4; ++i) {
                    const char first = bank.cell(module, level, slot, FieldOption1 + i).at(0);
                    capitals.insert(std::isupper(static_cast<unsigned char>(first)) != 0);
                }
                EXPECT_EQ(capitals.size(), 1u);
            }
        }
    }
}

// Two options that read alike would both be right, or both wrong with no right one left.
TEST(ContentKeys, everyOptionOfAQuestionIsDistinct) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                const QuestionRow& row = bank.row(module, level, slot);
                if (row[FieldQuestion].empty()) {
                    continue;
                }
                const std::set<std::string> captions(row.begin() + FieldOption1, row.begin() + FieldAnswer);
                EXPECT_EQ(captions.size(), 4u) << row[FieldQuestion];
            }
        }
    }
}

namespace {

// Digits after the decimal point of a number caption; -1 for a caption that is no number.
int decimalPlaces(const std::string& caption) {
    const auto start = caption.find_first_not_of('-');
    if (start == std::string::npos || caption.find_first_not_of("0123456789.", start) != std::string::npos) {
        return -1;
    }
    const auto point = caption.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(caption.size() - point - 1);
}

// The value of "n" or "p/q".
double fraction(const std::string& text) {
    const auto slash = text.find('/');
    return slash == std::string::npos ? std::stod(text)
                                      : std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}

} // namespace

// "Inverse of x": the key is 1/x written to the options' decimal places, and the options differ.
TEST(ContentKeys, anInverseQuestionsKeyIsOneOverXAndItsOptionsDiffer) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    const std::string prefix = "Inverse of ";
    int asked = 0;
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& question = bank.cell(7, level, slot, FieldQuestion);
            if (question.rfind(prefix, 0) != 0) {
                continue;
            }
            SCOPED_TRACE(question);
            ++asked;
            const double inverse = 1.0 / fraction(question.substr(prefix.size()));
            const std::string& key = bank.cell(7, level, slot, FieldOption1 + keyIndex(bank, 7, level, slot));
            const double scale = std::pow(10.0, decimalPlaces(key));
            EXPECT_DOUBLE_EQ(std::stod(key), std::round(inverse * scale) / scale);
            EXPECT_EQ(keyIndex(bank, 7, level, slot), closestOption(bank, 7, level, slot, inverse));
        }
    }
    EXPECT_EQ(asked, 3);
}

// Options of one question share one case and one number format, or the odd one out is a clue. The Medium
// rows keep the captions they were given, so the number format is held for the other two levels.
TEST(ContentKeys, optionsOfOneQuestionShareOneNumberFormat) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level : {0, 2}) {
            for (int slot = 0; slot < 2; ++slot) {
                const QuestionRow& row = bank.row(module, level, slot);
                std::set<int> places;
                for (int i = FieldOption1; i <= FieldOption4; ++i) {
                    places.insert(decimalPlaces(row[static_cast<std::size_t>(i)]));
                }
                if (places.count(-1) == 0) {
                    EXPECT_EQ(places.size(), 1u) << row[FieldQuestion];
                }
            }
        }
    }
}

// A word question gives itself away when only the key can be the asked word's part of speech, and has no
// sure answer when the key cannot be; in an odd-man-out question no option is alone in its part of speech.
TEST(ContentKeys, wordOptionsAgreeInPartOfSpeech) {
    enum Pos : unsigned { noun = 1, verb = 2, adjective = 4, adverb = 8 };
    struct Case {
        int module, level, slot;
        unsigned asked; // 0 for an odd-man-out question
        std::array<unsigned, 4> options;
    };
    const Case cases[] = {
        {17, 0, 0, adjective, {adjective, adjective, adjective, adjective}},  // Happy
        {17, 0, 1, verb, {verb, verb, verb | noun, verb | noun}},             // Begin
        {17, 1, 0, noun, {noun, noun, noun, noun}},                           // Conciliation
        {17, 1, 1, noun | verb, {noun, noun | verb, noun | verb, adjective}}, // Approach
        {17, 2, 0, adjective, {adjective, adjective, adjective, adjective}},  // Ephemeral
        {17, 2, 1, adjective, {adjective, adjective, adjective, adjective}},  // Obsequious
        {18, 0, 0, adjective, {adjective, adjective, adjective, adjective}},  // Ancient
        {18, 0, 1, adjective, {adjective, adjective, adjective, adjective}},  // Generous
        {18, 1, 0, noun, {noun | verb, noun, noun | verb, noun}},             // Fulmination
        {18, 1, 1, noun, {noun, noun, noun, noun}},                           // Truculence
        {18, 2, 0, adjective, {adjective, adjective, adjective, adjective}},  // Garrulous
        {18, 2, 1, adjective, {adjective, adjective, adjective, adjective}},  // Ebullient
        {19, 0, 0, 0, {noun, noun, noun, noun}},                              // carrot, apple, ...
        {19, 0, 1, 0, {noun, noun, noun, noun}},                              // triangle, circle, ...
        {19, 1, 0, 0, {noun, noun, noun, noun}},                              // gazette, novel, ...
        {19, 1, 1, 0, {noun, noun, noun, noun}},                              // violinist, poet, ...
        {19, 2, 0, 0, {adjective, adjective, adjective, adjective}},          // tranquil, serene, ...
        {19, 2, 1, 0, {noun, noun, noun, noun}},                              // sonnet, ode, ...
        {23, 0, 0, noun, {noun, noun, noun, noun}},                           // One who writes books
        {23, 0, 1, noun, {noun, noun, noun, noun}},                           // A place where books ...
        {23, 1, 0, adjective, {adjective, adjective | noun, adjective | noun, adjective}}, // Unpredictable...
        {23, 1, 1, adjective, {adjective, adjective, adjective, adjective | adverb}},      // Compliant...
        {23, 2, 0, noun, {noun, noun, noun, noun}},                                        // many languages
        {23, 2, 1, noun, {noun, noun, noun, noun}},                                        // Fear of heights
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const Case& c : cases) {
        SCOPED_TRACE(bank.cell(c.module, c.level, c.slot, FieldQuestion) + " (" +
                     bank.cell(c.module, c.level, c.slot, FieldOption1) + ", ...)");
        const auto key = static_cast<std::size_t>(keyIndex(bank, c.module, c.level, c.slot));
        if (c.asked != 0) {
            EXPECT_NE(c.options[key] & c.asked, 0u) << "the key cannot be the asked word's part of speech";
            const auto fitting = std::count_if(c.options.begin(), c.options.end(),
                                               [&](unsigned pos) { return (pos & c.asked) != 0; });
            EXPECT_GT(fitting, 1) << "only the key fits the asked word's part of speech";
        } else {
            const unsigned shared =
                std::accumulate(c.options.begin(), c.options.end(), ~0u, std::bit_and<>());
            EXPECT_NE(shared, 0u) << "an option stands alone in its part of speech";
        }
    }
}

// Answers that a dictionary also gives for the asked word or phrase are not offered beside the key.
TEST(ContentKeys, noDistractorIsASecondDefensibleAnswer) {
    const struct {
        int module, level, slot;
        std::vector<std::string> defensible;
    } cases[] = {
        {17, 1, 0, {"friendly", "reconciliation", "peacemaking"}},        // Conciliation
        {23, 1, 1, {"Submissive", "Obedient", "Meek"}},                   // Compliant; Obeying; Yielding
        {24, 1, 0, {"To quit", "To stop", "To end one's participation"}}, // Cash in one's chips
        {19, 1, 1, {"artist", "actor", "performer"}},                     // the umbrella of the others
        {23, 2, 0, {"Linguist", "Multilingual"}},                         // speaks many languages
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const auto& c : cases) {
        SCOPED_TRACE(bank.cell(c.module, c.level, c.slot, FieldQuestion));
        for (int i = 0; i < 4; ++i) {
            const std::string& option = bank.cell(c.module, c.level, c.slot, FieldOption1 + i);
            EXPECT_EQ(std::count(c.defensible.begin(), c.defensible.end(), option), 0) << option;
        }
    }
}

// A letter code's key must not stand apart from its distractors: counted digit by digit, it is not the
// option farthest from the other three.
TEST(ContentKeys, aLetterCodesKeyDoesNotStandApartFromItsDistractors) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    const auto distance = [](const std::string& a, const std::string& b) {
        std::size_t d = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            d += a[i] != b[i] ? 1 : 0;
        }
        return d;
    };
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            SCOPED_TRACE(bank.cell(16, level, slot, FieldQuestion));
            std::array<std::size_t, 4> apart{};
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) {
                    apart[static_cast<std::size_t>(i)] +=
                        distance(bank.cell(16, level, slot, FieldOption1 + i),
                                 bank.cell(16, level, slot, FieldOption1 + j));
                }
            }
            const auto key = static_cast<std::size_t>(keyIndex(bank, 16, level, slot));
            const auto farther =
                std::count_if(apart.begin(), apart.end(), [&](std::size_t a) { return a >= apart[key]; });
            EXPECT_GT(farther, 1) << "the key is the option farthest from the others";
        }
    }
}

namespace {

// A decimal caption as an exact count of its smallest unit: "12.5" with 2 places gives 1250.
long long scaled(const std::string& text, int places) {
    const auto point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string fractionDigits = point == std::string::npos ? "" : text.substr(point + 1);
    fractionDigits.resize(static_cast<std::size_t>(places), '0');
    return std::stoll(digits + fractionDigits);
}

} // namespace

// The multiplication hint: the key is the exact product of the two factors, rounded (half up) to the
// options' decimal places; a rough rounding of the factors is not enough.
TEST(ContentKeys, approximateProductsKeyTheExactProductRoundedToTheOptions) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& question = bank.cell(3, level, slot, FieldQuestion);
            SCOPED_TRACE(question);
            const auto star = question.find('*');
            const std::string a = question.substr(0, star), b = question.substr(star + 1);
            const int placesA = decimalPlaces(a), placesB = decimalPlaces(b);
            const long long exact =
                scaled(a, placesA) * scaled(b, placesB); // in units of 10^-(placesA+placesB)
            const std::string& key = bank.cell(3, level, slot, FieldOption1 + keyIndex(bank, 3, level, slot));
            const int drop = placesA + placesB - decimalPlaces(key);
            ASSERT_GE(drop, 0);
            long long unit = 1;
            for (int i = 0; i < drop; ++i) {
                unit *= 10;
            }
            EXPECT_EQ(scaled(key, decimalPlaces(key)), (exact + unit / 2) / unit);
        }
    }
}

// The division hint: multiplied back, the key gives the dividend exactly.
TEST(ContentKeys, divisionKeysMultiplyBackToTheDividend) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& question = bank.cell(5, level, slot, FieldQuestion);
            SCOPED_TRACE(question);
            const auto slash = question.find('/');
            const long long dividend = std::stoll(question.substr(0, slash));
            const long long divisor = std::stoll(question.substr(slash + 1));
            const long long key =
                std::stoll(bank.cell(5, level, slot, FieldOption1 + keyIndex(bank, 5, level, slot)));
            EXPECT_EQ(key * divisor, dividend);
        }
    }
}

namespace {

// Where the keys of the Simple and Complex rows stand, decided by a fixed shuffle rather than by hand: the
// letters a, b, c, d, a, b, ... (one a level's row) are shuffled by Fisher-Yates with std::mt19937 (seed 17
// for Simple, 18 for Complex; j = draw % (i + 1), from the last letter down) and dealt to the rows in table
// order. An error-finding question (module 22) keeps the letter of its faulty part, which its sentence
// decides; its letter is taken out of the deck first.
std::string shuffledKeys(const std::string& given, std::size_t errorRows, unsigned seed) {
    std::string deck;
    for (std::size_t i = 0; i < given.size(); ++i) {
        deck += static_cast<char>('a' + i % 4);
    }
    for (std::size_t i = errorRows; i < errorRows + 2; ++i) {
        deck.erase(deck.find(given[i]), 1);
    }
    std::mt19937 draw(seed);
    for (std::size_t i = deck.size() - 1; i > 0; --i) {
        std::swap(deck[i], deck[draw() % (i + 1)]);
    }
    std::string placed = given;
    std::size_t next = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i < errorRows || i >= errorRows + 2) {
            placed[i] = deck[next++];
        }
    }
    return placed;
}

} // namespace

// The key's position tells nothing: within a level each letter keys 20 to 30 % of the questions, and
// neither a slot nor a module leans to a letter.
TEST(ContentKeys, keyLettersAreSpreadWithoutPattern) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    const struct {
        int level;
        unsigned seed;
    } levels[] = {{0, 17}, {2, 18}};
    for (const auto& level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        std::string keys;
        std::size_t errorRows = 0; // where module 22's two rows stand
        for (int module = 0; module < 26; ++module) {
            errorRows = module == 22 ? keys.size() : errorRows;
            if (!bank.cell(module, level.level, 0, FieldQuestion).empty()) {
                keys += bank.cell(module, level.level, 0, FieldAnswer) +
                        bank.cell(module, level.level, 1, FieldAnswer);
            }
        }
        ASSERT_EQ(keys.size(), 50u);
        EXPECT_EQ(keys, shuffledKeys(keys, errorRows, level.seed));
        for (char letter : std::string("abcd")) {
            const auto count = std::count(keys.begin(), keys.end(), letter);
            EXPECT_GE(count, 10) << letter;
            EXPECT_LE(count, 15) << letter;
            for (std::size_t slot = 0; slot < 2; ++slot) {
                std::size_t inSlot = 0;
                for (std::size_t i = slot; i < keys.size(); i += 2) {
                    inSlot += keys[i] == letter ? 1 : 0;
                }
                EXPECT_GE(inSlot, 3u) << letter << " in slot " << slot; // of 25
                EXPECT_LE(inSlot, 10u) << letter << " in slot " << slot;
            }
        }
        for (std::size_t i = 3; i < keys.size(); ++i) {
            EXPECT_FALSE(keys[i] == keys[i - 1] && keys[i] == keys[i - 2] && keys[i] == keys[i - 3])
                << "four in a row ending at " << i;
        }
    }
    for (int module = 0; module < 26; ++module) {
        if (bank.cell(module, 0, 0, FieldQuestion).empty()) {
            continue;
        }
        std::set<std::string> letters;
        for (int level : {0, 2}) {
            for (int slot = 0; slot < 2; ++slot) {
                letters.insert(bank.cell(module, level, slot, FieldAnswer));
            }
        }
        EXPECT_NE(letters.size(), 1u) << "module " << module << " keys one letter at both levels";
    }
}
