// Every generator against a solver written apart from it, over many seeds of every level.
#include "PracticeSolver.h"
#include "QuestionGenerator.h"
#include "SolutionChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr int modules[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 15, 16};
constexpr Level levels[] = {Level::Simple, Level::Medium, Level::Complex};
constexpr std::uint64_t seedCount = 10000;
// The solutions' steps repeat the same few patterns; fewer seeds cover them.
constexpr std::uint64_t solutionSeedCount = 2000;

// Room on screen, in characters, for Verdana at the window's sizes. An option button (Option2 and
// Option3 are the narrowest, 1695 twips = 113 px) less its indicator leaves about 90 px; at 8.25 pt
// Verdana's digits are 7 px and its widest capitals 9 px, so 10 characters fit. The question label
// (LabelQn, 8100 twips = 540 px less its margins) holds 36 characters of 15.75 pt Verdana on a line
// and four lines without crowding the options.
constexpr std::size_t optionRoom = 10;
constexpr std::size_t questionRoom = 4 * 36;

struct Case {
    int module;
    Level level;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
    return "m" + std::to_string(info.param.module) + "_" + std::string(levelName(info.param.level));
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const int m : modules) {
        for (const Level l : levels) {
            cases.push_back({m, l});
        }
    }
    return cases;
}

class GeneratedQuestions : public testing::TestWithParam<Case> {};

// Exactly one option right by the solver's own reckoning, the key pointing at it, four options that
// differ as shown, texts that fit their places, and the key spread over the four places.
TEST_P(GeneratedQuestions, oneRightOptionAtTheKeyOverManySeeds) {
    const auto [module, level] = GetParam();
    std::array<int, 4> keyPlaces{};
    int failures = 0;
    for (std::uint64_t seed = 0; seed < seedCount && failures < 5; ++seed) {
        const std::optional<Question> q = generateQuestion(module, level, seed);
        ASSERT_TRUE(q) << "seed " << seed;
        const SolverVerdict verdict = solveQuestion(*q);
        const auto rightCount = std::count(verdict.right.begin(), verdict.right.end(), true);
        const std::set<std::string> shown(q->options.begin(), q->options.end());
        const bool fits = q->text.size() <= questionRoom &&
                          std::all_of(q->options.begin(), q->options.end(), [](const std::string& o) {
                              return !o.empty() && o.size() <= optionRoom;
                          });
        const bool fair = verdict.problem.empty() && rightCount == 1 && verdict.right[q->key] &&
                          shown.size() == 4 && fits && q->key >= 0 && q->key < 4;
        if (!fair) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ": " << q->text << " [" << q->options[0] << " | "
                          << q->options[1] << " | " << q->options[2] << " | " << q->options[3] << "] key "
                          << q->key << ", right " << rightCount << ", " << verdict.problem;
        }
        ++keyPlaces[q->key];
    }
    // A quarter each, within five standard deviations (about 217 of 10,000).
    for (const int count : keyPlaces) {
        EXPECT_NEAR(count, seedCount / 4, 220);
    }
}

// Every step "a op b = c" of the worked solution holds, and every solution has at least one.
TEST_P(GeneratedQuestions, solutionArithmeticHolds) {
    const auto [module, level] = GetParam();
    int failures = 0;
    for (std::uint64_t seed = 0; seed < solutionSeedCount && failures < 5; ++seed) {
        const std::optional<Question> q = generateQuestion(module, level, seed);
        ASSERT_TRUE(q);
        const SolutionCheck check = checkSolution(q->solution);
        if (!check.wrong.empty() || (check.steps == 0 && module != 16) || q->solution.empty()) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ": " << q->text << "\n"
                          << q->solution
                          << "\nwrong: " << (check.wrong.empty() ? "none" : check.wrong.front());
        }
    }
}

// A candidate playing 20 runs of 20 sees 400 different questions, each as fair as the seeds above
// (a run's seeds are spread over the whole 64-bit range).
TEST_P(GeneratedQuestions, fourHundredRunQuestionsDiffer) {
    const auto [module, level] = GetParam();
    const std::vector<Question> run = generateRun(module, level, 20261213, 400);
    ASSERT_EQ(run.size(), 400u);
    std::set<std::string> shown;
    for (const Question& q : run) {
        const SolverVerdict verdict = solveQuestion(q);
        EXPECT_TRUE(verdict.problem.empty() && verdict.right[static_cast<std::size_t>(q.key)] &&
                    std::count(verdict.right.begin(), verdict.right.end(), true) == 1)
            << q.id.text() << ": " << q.text << " " << verdict.problem;
        shown.insert(shownQuestion(q));
        EXPECT_EQ(q.id.source, QuestionId::Source::Generated);
        EXPECT_EQ(q.id.module, module);
        EXPECT_EQ(q.id.level, static_cast<std::int16_t>(level));
    }
    EXPECT_EQ(shown.size(), 400u);
}

INSTANTIATE_TEST_SUITE_P(AllGenerators, GeneratedQuestions, testing::ValuesIn(allCases()), caseName);

} // namespace
