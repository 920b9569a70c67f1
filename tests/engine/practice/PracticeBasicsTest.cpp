// The pieces every generator stands on: the random source, numbers as text, placing the options, runs.
#include "NumberText.h"
#include "PracticeRandom.h"
#include "PracticeSolver.h"
#include "QuestionDraft.h"
#include "QuestionGenerator.h"
#include "SolutionChecker.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

// SplitMix64's published outputs: a seed's questions rest on these on every machine.
TEST(PracticeRandom, followsSplitMix64) {
    // Expected outputs for seed 0 in order, so each next() advances the state once.
    PracticeRandom zero(0);
    EXPECT_EQ(zero.next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(zero.next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(zero.next(), 0x06c45d188009454fULL);
    PracticeRandom other(2026);
    EXPECT_EQ(other.next(), 0xdb9c559891948d23ULL);
}

TEST(PracticeRandom, betweenReachesBothEndsEvenly) {
    PracticeRandom random(7);
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const std::int64_t v = random.between(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        ++counts[static_cast<std::size_t>(v + 2)];
    }
    for (const int c : counts) {
        // For 60000 draws with chance 1/6 each, a count's standard deviation is sqrt(60000 * 1/6 *
        // 5/6), about 91.3, taken here as 92.
        EXPECT_NEAR(c, draws / 6, 5 * 92); // five standard deviations
    }
    // A one-value range gives that value, and a reversed range gives its first argument.
    EXPECT_EQ(random.between(5, 5), 5);
    EXPECT_EQ(random.between(9, 4), 9);
}

TEST(PracticeRandom, mixedSeedsDiffer) {
    std::set<std::uint64_t> seen;
    for (std::uint64_t salt = 0; salt < 1000; ++salt) {
        // A thousand distinct results show no two salts collide for seed 42.
        seen.insert(mixSeed(42, salt));
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(NumberText, writesNumbersAsTheBankDoes) {
    struct Case {
        // The number times 10 to the places: 7274 with 2 places is 72.74.
        std::int64_t scaled;
        int places;
        const char* fixed;
        const char* trimmed;
    };
    const Case cases[] = {{7274, 2, "72.74", "72.74"},       {7230, 2, "72.30", "72.3"},
                          {7200, 2, "72.00", "72"},          {-5, 1, "-0.5", "-0.5"},
                          {-71274, 2, "-712.74", "-712.74"}, {0, 2, "0.00", "0"},
                          {125, 3, "0.125", "0.125"},        {-100, 2, "-1.00", "-1"}};
    // fixed keeps every place; trimmed drops trailing zeros and then a bare point, so 7200 gives
    // 72.00 and 72.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        EXPECT_EQ(NumberText::fixed(c.scaled, c.places), c.fixed);
        EXPECT_EQ(NumberText::trimmed(c.scaled, c.places), c.trimmed);
    }
}

TEST(NumberText, roundsHalvesAwayFromZeroAndSwapsDigits) {
    // Halves go away from zero: 2.5 to 3, -2.5 to -3 and -3.5 to -4, while 4/3 rounds down to 1.
    EXPECT_EQ(NumberText::roundedQuotient(5, 2), 3);
    EXPECT_EQ(NumberText::roundedQuotient(-5, 2), -3);
    EXPECT_EQ(NumberText::roundedQuotient(4, 3), 1);
    EXPECT_EQ(NumberText::roundedQuotient(7, -2), -4);
    // Digit places count from the units: swapping 0 and 1 in 1234 swaps its last two digits, and a
    // sign is kept.
    EXPECT_EQ(NumberText::swapDigits(1234, 0, 1), 1243);
    EXPECT_EQ(NumberText::swapDigits(-1234, 2, 3), -2134);
    EXPECT_EQ(NumberText::swapDigits(1134, 2, 3), std::nullopt); // equal digits
    EXPECT_EQ(NumberText::swapDigits(12, 1, 2), std::nullopt);   // too few digits
    // Zero has one digit, and a sign is not counted.
    EXPECT_EQ(NumberText::digitCount(0), 1);
    EXPECT_EQ(NumberText::digitCount(-999), 3);
}

// Slips that read like the key or like each other are passed over; too few left is no question.
TEST(PlaceOptions, keepsThreeDistinctSlipsBesideTheKey) {
    PracticeRandom random(1);
    // Draft fields: text, no chart, the key, candidate slips, the solution; the copy of the key,
    // the second 5 and the empty slip are passed over, so 5, 6 and 7 are kept and 8 is never
    // reached.
    QuestionDraft draft{"2+2", std::nullopt, "4", {"4", "5", "5", "", "6", "7", "8"}, {"2+2 = 4"}};
    const std::optional<Question> q = placeOptions(draft, random);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->options[static_cast<std::size_t>(q->key)], "4");
    EXPECT_EQ(std::set<std::string>(q->options.begin(), q->options.end()),
              (std::set<std::string>{"4", "5", "6", "7"}));
    EXPECT_EQ(q->solution, "2+2 = 4");

    // Only 5 and 6 survive here, one short of three.
    QuestionDraft thin{"2+2", std::nullopt, "4", {"4", "5", "5", "6"}, {}};
    EXPECT_FALSE(placeOptions(thin, random));
}

TEST(GenerateQuestion, onlyTheComputableModulesHaveGenerators) {
    std::set<std::string_view> names;
    // Fourteen modules, each expected to have a generator with its own name, a version of at least
    // 1 and an id reading gen:name/version/seed.
    for (const int module : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 15, 16}) {
        SCOPED_TRACE(module);
        const auto info = generatorFor(module);
        ASSERT_TRUE(info);
        EXPECT_GE(info->version, 1);
        names.insert(info->name);
        const auto q = generateQuestion(module, Level::Medium, 5);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->id.text(),
                  "gen:" + std::string(info->name) + "/" + std::to_string(info->version) + "/5");
    }
    EXPECT_EQ(names.size(), 14u);
    // Modules without a generator give no generator, no question and an empty run.
    for (const int module : {-1, 10, 12, 13, 17, 25, 26, 99}) {
        EXPECT_FALSE(generatorFor(module));
        EXPECT_FALSE(generateQuestion(module, Level::Simple, 1));
        EXPECT_TRUE(generateRun(module, Level::Simple, 1, 5).empty());
    }
}

TEST(GenerateRun, aRunSeedGivesTheSameRunAndAnotherSeedAnother) {
    // Equal run seeds must give equal texts and ids question by question, while seed 78 must
    // differ already at the first question.
    const auto first = generateRun(14, Level::Medium, 77, 20);
    const auto again = generateRun(14, Level::Medium, 77, 20);
    const auto other = generateRun(14, Level::Medium, 78, 20);
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(again.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, again[i].text);
        EXPECT_EQ(first[i].id, again[i].id);
    }
    EXPECT_NE(first[0].text, other[0].text);
    EXPECT_TRUE(generateRun(0, Level::Simple, 1, 0).empty());
}

// The checks above could not fail if the solver agreed with anything: a moved key and a second right
// option are both caught.
TEST(PracticeSolver, catchesAMovedKeyAndASecondRightOption) {
    for (const int module : {0, 2, 3, 4, 7, 11, 14, 15, 16}) {
        SCOPED_TRACE(module);
        Question q = *generateQuestion(module, Level::Medium, 11);
        // The solver must first agree with the generator's own key; this ASSERT ends the whole
        // test for the first module that disagrees.
        ASSERT_TRUE(solveQuestion(q).right[static_cast<std::size_t>(q.key)]);
        const int other = (q.key + 1) % 4;
        EXPECT_FALSE(solveQuestion(q).right[static_cast<std::size_t>(other)]);
        // Copies the key into the next slot; the solver must then mark the copy right too or call
        // the question unfair.
        q.options[static_cast<std::size_t>(other)] = q.options[static_cast<std::size_t>(q.key)];
        const SolverVerdict twice = solveQuestion(q);
        EXPECT_TRUE(twice.right[static_cast<std::size_t>(other)] || !twice.problem.empty());
    }
}

TEST(SolutionChecker, recomputesEveryStep) {
    // A leading label such as Check: does not count as wrong.
    EXPECT_TRUE(checkSolution("Check: 12*12 = 144").wrong.empty());
    EXPECT_EQ(checkSolution("Check: 12*12 = 144").steps, 1);
    EXPECT_EQ(checkSolution("12*12 = 145").wrong.size(), 1u);
    const SolutionCheck chain =
        checkSolution("Near 100: 98*96 = 100*(98 + (-4)) + (-2)*(-4) = 9408.\n9400 + 8 = 9408");
    EXPECT_TRUE(chain.wrong.empty());
    EXPECT_EQ(chain.steps, 3);
    // Prose after the checked equation does not add a step.
    EXPECT_EQ(checkSolution("3*2 = 6, which ends as 144 does.").steps, 1);
    // A line with = that is not arithmetic is reported as wrong.
    EXPECT_EQ(checkSolution("A=1 is not arithmetic").wrong.size(), 1u);
}
