// The answer keys of the compiled-in questions, checked by computing each answer.
#include "ContentTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

struct ComputedAnswer {
    int module, level, slot;
    double value; // the exact answer; the key must name the option closest to it
};

// Parses the caption with std::stod, which reads the leading number and ignores any text after it,
// so "12.5" gives 12.5; a caption that starts with no number throws std::invalid_argument.
double number(const std::string& caption) {
    return std::stod(caption);
}

// Splits the caption at its first '*' and multiplies the two sides, so "20*30" gives 600;
// closestOption uses it to read the options of the approximation questions.
double product(const std::string& caption) {
    const auto star = caption.find('*');
    return std::stod(caption.substr(0, star)) * std::stod(caption.substr(star + 1));
}

// Index of the option whose caption, read by `read`, is closest to `value`; -1 when two options tie.
int closestOption(const QuestionBank& bank, int module, int level, int slot, double value,
                  double (*read)(const std::string&) = number) {
    // A best of -1 means no option has been seen yet, so the first option always becomes the best.
    int best = -1;
    double bestDistance = 0;
    bool tie = false;
    for (int i = 0; i < 4; ++i) {
        const std::string& caption = bank.cell(module, level, slot, FieldOption1 + i);
        const double distance = std::abs(read(caption) - value);
        // Only an option nearer by more than 1e-9 replaces the best, and doing so clears any
        // earlier tie, so a tie between two options that lie farther away does not count.
        if (best < 0 || distance < bestDistance - 1e-9) {
            best = i;
            bestDistance = distance;
            tie = false;
        } else if (std::abs(distance - bestDistance) < 1e-9 &&
                   caption != bank.cell(module, level, slot, FieldOption1 + best)) {
            tie = true;
        }
    }
    // A result of -1 never equals a keyIndex of 0 to 3, so any row with two equally near options
    // fails the caller's EXPECT_EQ.
    return tie ? -1 : best;
}

} // namespace

// For each row the test computes the answer in double arithmetic and requires the stored key to be
// the option nearest to it. For example, {9, 1, 0} gives 56 / 0.4 = 140, then 140 * 86 = 12040.
TEST(ContentKeys, arithmeticKeysNameTheComputedAnswer) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    // The rows are grouped as level 1, then 0, then 2. Each case is checked on its own, so their
    // order does not change the outcome.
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
        // Puts the question text into every failure message from this iteration, so a failing case
        // is named by its question rather than by its position in the array.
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
            // Reads N from the first digit of the question onward; std::stod stops at the first
            // character that is not part of a number. Any sign written before that digit is not
            // read.
            const double target = std::stod(question.substr(question.find_first_of("0123456789")));
            // Passing product makes each option read as the value of its two factors, so "20*30"
            // is compared with N as 600.
            EXPECT_EQ(keyIndex(bank, 2, level, slot), closestOption(bank, 2, level, slot, target, product));
        }
    }
}

// Each example's code follows from its word by one rule; the key is the asked word under that rule, and no
// other option is.
TEST(ContentKeys, letterCodeKeysFollowTheirExamplesRule) {
    // Writes each letter's place in the alphabet in decimal, with no separator, so "CAT" gives 3,
    // 1, 20, that is "3120". The arithmetic expects capital letters.
    const auto places = [](const std::string& word) {
        std::string code;
        for (char letter : word) {
            code += std::to_string(letter - 'A' + 1);
        }
        return code;
    };
    // Moves each letter one place on, so "ABC" becomes "BCD".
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
        // std::function lets the four lambdas, each of a distinct type, share one field of the
        // array.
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
        // Rebuilds the exact question text from the case, for example "CAT : 3120 :: DOG : ?", so
        // a case that no longer matches its row is caught.
        const std::string question =
            std::string(c.example) + " : " + c.exampleCode + " :: " + c.word + " : ?";
        SCOPED_TRACE(question);
        // ASSERT ends the test at the first mismatch, because the rule checks below mean nothing
        // for a question other than the one described.
        ASSERT_EQ(bank.cell(16, c.level, c.slot, FieldQuestion), question);
        // The rule must reproduce the example's own code; otherwise it is not the rule the
        // question shows.
        ASSERT_EQ(c.rule(c.example), c.exampleCode);
        const int key = keyIndex(bank, 16, c.level, c.slot);
        for (int i = 0; i < 4; ++i) {
            // For each option, matching the rule's code for the word must be true exactly for the
            // key. Under places, "DOG" gives "4157", so only the key may read "4157".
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
    // Multiplies base by itself exponent times. An exponent of zero or below leaves the loop unrun
    // and returns 1.
    const auto power = [](long long base, int exponent) {
        long long result = 1;
        for (int i = 0; i < exponent; ++i) {
            result *= base;
        }
        return result;
    };
    // Builds 1274 candidate rules. For each constant term from -10 to 10 there are 60: 30 linear,
    // 12 each for squares and cubes, and 6 exponentials. The loop below then adds 14 pure powers
    // with no constant.
    for (int small = -10; small <= 10; ++small) {
        for (int factor = 1; factor <= 30; ++factor) {
            // The lambdas capture by copy, so each stored rule keeps its own factor and constant
            // after the loop variables end.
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
            // Reads a question shaped like "2:4, 3:?" into n = 2, m = 4 and k = 3. Any other shape
            // stops this case through the ASSERT.
            ASSERT_EQ(std::sscanf(question.c_str(), "%lld:%lld, %lld:?", &n, &m, &k), 3);
            // Holds each distinct value given for k by the rules that take n to m; several rules
            // giving the same value count once. For "2:4, 3:?", the linear rules alone already
            // give 5 through 11.
            std::set<long long> given;
            for (const Rule& rule : rules) {
                if (rule(n) == m) {
                    given.insert(rule(k));
                }
            }
            const int key = keyIndex(bank, 15, level, slot);
            for (int i = 0; i < 4; ++i) {
                const long long option = std::stoll(bank.cell(15, level, slot, FieldOption1 + i));
                // An option must be among the given values exactly when it is the key.
                EXPECT_EQ(given.count(option) == 1, i == key) << "option " << i << ": " << option;
            }
        }
    }
}

namespace {

// The value of "n" or "p/q".
double fraction(const std::string& text) {
    // "25/9" gives 25 divided by 9; text with no slash is read whole as a number.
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
            // rfind at position 0 is a starts-with test. Rows of module 7 asking anything else are
            // skipped.
            if (question.rfind(prefix, 0) != 0) {
                continue;
            }
            SCOPED_TRACE(question);
            ++asked;
            // For "Inverse of 25/9" this gives 1 / (25/9) = 0.36.
            const double inverse = 1.0 / fraction(question.substr(prefix.size()));
            const std::string& key = bank.cell(7, level, slot, FieldOption1 + keyIndex(bank, 7, level, slot));
            // The key's own number of decimal places sets the rounding. A key of "0.36" has 2
            // places, so the scale is 100, and 0.36 * 100 rounds to 36, giving back 0.36.
            const double scale = std::pow(10.0, decimalPlaces(key));
            EXPECT_DOUBLE_EQ(std::stod(key), std::round(inverse * scale) / scale);
            // The nearest-option check also fails a row in which a distractor lies as near to 1/x
            // as the key does.
            EXPECT_EQ(keyIndex(bank, 7, level, slot), closestOption(bank, 7, level, slot, inverse));
        }
    }
    // Exactly three rows across the levels must be inverse questions, so a row that stops starting
    // with the prefix fails the test.
    EXPECT_EQ(asked, 3);
}

namespace {

// A decimal caption as an exact count of its smallest unit: "12.5" with 2 places gives 1250.
long long scaled(const std::string& text, int places) {
    // Works on the digits as text, so no floating-point rounding enters the count.
    const auto point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string fractionDigits = point == std::string::npos ? "" : text.substr(point + 1);
    // Pads with zeros or cuts the fraction to exactly places digits. For example, "7" with 1 place
    // gives "70", and "-1.5" with 1 place gives -15.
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
            // For "4.9*6.1", 49 * 61 = 2989, in hundredths.
            const long long exact =
                scaled(a, placesA) * scaled(b, placesB); // in units of 10^-(placesA+placesB)
            const std::string& key = bank.cell(3, level, slot, FieldOption1 + keyIndex(bank, 3, level, slot));
            // A key of "29.9" keeps 1 of the product's 2 places, so drop is 1 and unit is 10. A
            // negative drop would mean the key has more places than the exact product, which stops
            // the case.
            const int drop = placesA + placesB - decimalPlaces(key);
            ASSERT_GE(drop, 0);
            long long unit = 1;
            for (int i = 0; i < drop; ++i) {
                unit *= 10;
            }
            // Adding half a unit before integer division rounds half up: (2989 + 5) / 10 = 299,
            // which must equal "29.9" counted in tenths.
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
            // The question is read as "dividend/divisor". For "144/12" the key must be 12, since
            // 12 * 12 gives back 144.
            const long long dividend = std::stoll(question.substr(0, slash));
            const long long divisor = std::stoll(question.substr(slash + 1));
            const long long key =
                std::stoll(bank.cell(5, level, slot, FieldOption1 + keyIndex(bank, 5, level, slot)));
            EXPECT_EQ(key * divisor, dividend);
        }
    }
}
