// The answer keys of the compiled-in questions, checked by computing each answer.
#include "Module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ComputedAnswer {
    int module, level, slot;
    double value; // the exact answer; the key must name the option closest to it
};

int keyIndex(const QuestionBank& bank, int module, int level, int slot) {
    return bank.cell(module, level, slot, FieldAnswer).at(0) - 'a';
}

// Index of the option whose number is closest to `value`; -1 when two options tie.
int closestOption(const QuestionBank& bank, int module, int level, int slot, double value) {
    int best = -1;
    double bestDistance = 0;
    bool tie = false;
    for (int i = 0; i < 4; ++i) {
        const std::string& caption = bank.cell(module, level, slot, FieldOption1 + i);
        const double distance = std::abs(std::stod(caption) - value);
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

double product(const std::string& caption) {
    const auto star = caption.find('*');
    return std::stod(caption.substr(0, star)) * std::stod(caption.substr(star + 1));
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
    for (int slot = 0; slot < 2; ++slot) {
        const std::string& question = bank.cell(2, 1, slot, FieldQuestion);
        SCOPED_TRACE(question);
        const double target = std::stod(question.substr(question.find_first_of("0123456789")));
        int best = 0;
        for (int i = 1; i < 4; ++i) {
            if (std::abs(product(bank.cell(2, 1, slot, FieldOption1 + i)) - target) <
                std::abs(product(bank.cell(2, 1, slot, FieldOption1 + best)) - target)) {
                best = i;
            }
        }
        EXPECT_EQ(keyIndex(bank, 2, 1, slot), best);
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
