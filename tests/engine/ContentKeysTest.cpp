// The answer keys of the compiled-in questions, checked by computing each answer.
#include "Module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct ComputedAnswer {
    int module, level, slot;
    double value; // the exact answer; the key must name the option closest to it
};

int keyIndex(const QuestionBank& bank, int module, int level, int slot) {
    return bank.cell(module, level, slot, FieldAnswer).at(0) - 'a';
}

double number(const std::string& caption) { return std::stod(caption); }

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
        } else if (std::abs(distance - bestDistance) < 1e-9 && caption != bank.cell(module, level, slot, FieldOption1 + best)) {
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
        {7, 1, 0, 3.0 / 9.0}, // the inverse of 9/3
        {7, 1, 1, 0.60 * 47},
        {8, 1, 0, 174.0 * 166},
        {8, 1, 1, 148.0 * 132},
        {9, 1, 0, 56 / (32.0 / 80) * 86},
        {9, 1, 1, (15.0 / 41 / 38) * 75},
        {14, 1, 0, 86 + (86 - 41) + 18},  // differences 27, 45, 63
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
        {14, 0, 0, 8 + 2},        // add 2
        {14, 0, 1, 24 * 2},       // double
        {15, 0, 0, 2 * 7},        // n : 2n
        {15, 0, 1, 4 * 4 * 4},    // n : n³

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
        {14, 2, 0, 30 + 12},      // differences 4, 6, 8, 10, 12
        {14, 2, 1, 47 * 2 + 1},   // double and add one
        {15, 2, 0, 9 * 9 + 1},    // n : n² + 1
        {15, 2, 1, 6 * 6 * 6 - 6}, // n : n³ − n
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bank.cell(c.module, c.level, c.slot, FieldQuestion));
        EXPECT_EQ(keyIndex(bank, c.module, c.level, c.slot), closestOption(bank, c.module, c.level, c.slot, c.value));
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

// Each letter becomes its place in the alphabet squared plus one: B → 5, K → 122, G → 50, E → 26.
TEST(ContentKeys, letterCodeKeyFollowsTheExamplesRule) {
    const auto encode = [](const std::string& word) {
        std::string code;
        for (char letter : word) {
            const int place = letter - 'A' + 1;
            code += std::to_string(place * place + 1);
        }
        return code;
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    ASSERT_EQ(encode("BKGE"), "51225026");
    EXPECT_EQ(bank.cell(16, 1, 0, FieldOption1 + keyIndex(bank, 16, 1, 0)), encode("NYGG"));
}

TEST(ContentKeys, simpleAndComplexLetterCodesFollowTheirExamples) {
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
    struct Case {
        int level, slot;
        std::function<std::string(const std::string&)> rule;
        const char *example, *exampleCode, *word;
    };
    const Case cases[] = {
        {0, 0, places, "CAT", "3120", "DOG"},
        {0, 1, shifted, "ABC", "BCD", "PQR"},
        {2, 0, places, "FACE", "6135", "BEAD"},
        {2, 1, shifted, "COLD", "DPME", "WARM"},
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const auto& c : cases) {
        const std::string question = std::string(c.example) + " : " + c.exampleCode + " :: " + c.word + " : ?";
        SCOPED_TRACE(question);
        ASSERT_EQ(bank.cell(16, c.level, c.slot, FieldQuestion), question);
        ASSERT_EQ(c.rule(c.example), c.exampleCode);
        EXPECT_EQ(bank.cell(16, c.level, c.slot, FieldOption1 + keyIndex(bank, 16, c.level, c.slot)), c.rule(c.word));
    }
}
