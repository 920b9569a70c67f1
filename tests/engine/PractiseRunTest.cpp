// A practise run of the weakest modules: drawn from them in turn, on a module run's clock, kept as a
// run of no module whose answers count for their own modules.
#include "GameFixture.h"
#include "QuestionGenerator.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

constexpr std::int16_t multiplication = 1; // made by its generator
constexpr std::int16_t oddManOut = 19;     // three bank rows at every level in the fixture
constexpr std::int16_t pictures = 20;      // Analogies: two picture rows at Medium, none at Simple

std::vector<std::int16_t> modulesOf(const RunState& state) {
    std::vector<std::int16_t> modules;
    for (const Question& question : state.questions) {
        modules.push_back(question.id.module);
    }
    return modules;
}

class PractiseRun : public GameFixture {
protected:
    PractiseRun() {
        bank.setRow(pictures, 1, 0, "Analogy1.gif", "A", "B", "C", "D", "b");
        bank.setRow(pictures, 1, 1, "Analogy2.gif", "A", "B", "C", "D", "d");
        game.setQuestionsPerRun(10);
    }

    void answerAll() {
        while (state().inRun()) {
            answer(static_cast<char>('a' + state().current()->key));
        }
    }
};

// The modules take turns, weakest first; a module whose bank rows run out gives way to the others, and
// the run still has the length the player chose.
TEST_F(PractiseRun, takesTheModulesInTurnUntilTheirRowsRunOut) {
    game.startPractise({oddManOut, multiplication, pictures});
    EXPECT_THAT(modulesOf(state()),
                ElementsAre(19, 1, 20, 19, 1, 20, 19, 1, 1, 1)); // 19 has three rows, 20 two
    std::set<std::string> shown;
    for (const Question& question : state().questions) {
        EXPECT_TRUE(shown.insert(shownQuestion(question)).second) << shownQuestion(question);
        EXPECT_EQ(question.picture, question.id.module == pictures);
        EXPECT_EQ(question.id.level, static_cast<std::int16_t>(Level::Medium));
    }
    EXPECT_EQ(state().questions.size(), 10u);
}

// The run on the clock of any run of its length, at the selected level's points, timed as the box says.
TEST_F(PractiseRun, startsOnTheClockOfARunOfItsLength) {
    selectModule("m19", Level::Complex);
    view.timed = false;
    game.startPractise({multiplication, oddManOut});
    EXPECT_EQ(state().phase, Phase::QuestionShown);
    EXPECT_THAT(state().practised, ElementsAre(1, 19));
    EXPECT_FALSE(state().module);
    EXPECT_FALSE(state().mixedTest);
    EXPECT_TRUE(state().mixedRun());
    EXPECT_EQ(state().level, Level::Complex);
    EXPECT_EQ(state().rightPoints, levelRightPoints(Level::Complex));
    EXPECT_EQ(state().questionCount, 10);
    EXPECT_EQ(state().secondsAllowed, 300);
    EXPECT_EQ(state().secondsLeft, 300);
    EXPECT_FALSE(state().timed);
    EXPECT_FALSE(view.tickRunning);
}

// Kept under no module, so High Scores stay as they were, while each answer counts for its own module.
TEST_F(PractiseRun, countsEachAnswerForItsModuleAndMakesNoBestRun) {
    game.startPractise({oddManOut, multiplication, pictures});
    answerAll();
    EXPECT_EQ(state().phase, Phase::Ended);
    EXPECT_EQ(state().rightCount, 10);
    EXPECT_TRUE(records.bestRuns().empty());
    std::vector<std::int16_t> answered;
    records.history([&answered](const HistoryRow& row) {
        EXPECT_EQ(row.run.module, RunRecord::mixedTest);
        EXPECT_EQ(row.run.length, 10);
        answered.push_back(row.answer.module.value_or(-2));
    });
    EXPECT_THAT(answered, ElementsAre(19, 1, 20, 19, 1, 20, 19, 1, 1, 1));
    std::vector<std::pair<std::int16_t, std::int64_t>> byModule;
    for (const ModuleProgress& entry : records.progressByModule()) {
        byModule.emplace_back(entry.module, entry.totals.right);
    }
    EXPECT_THAT(byModule, ElementsAre(std::pair<std::int16_t, std::int64_t>{1, 5},
                                      std::pair<std::int16_t, std::int64_t>{19, 3},
                                      std::pair<std::int16_t, std::int64_t>{20, 2}));
}

// Time up, a retry of its mistakes: the practise's rules hold to the end, and a module chosen in the
// tree afterwards plays a module's run again.
TEST_F(PractiseRun, runsOutOfTimeRetriesAndGivesWayToTheNextModule) {
    game.setQuestionsPerRun(2);
    game.startPractise({oddManOut, multiplication});
    tick(RunState::secondsFor(2) + 1);
    EXPECT_EQ(state().phase, Phase::TimedOut);
    game.startRetry();
    EXPECT_EQ(state().phase, Phase::QuestionShown);
    EXPECT_TRUE(state().mixedRun());
    answerAll();
    EXPECT_TRUE(records.bestRuns().empty());

    game.newGame();
    game.setQuestionsPerRun(2);
    selectModule("m19", Level::Medium);
    EXPECT_FALSE(state().mixedRun());
    game.startRun();
    answerAll();
    EXPECT_EQ(records.bestRuns().size(), 1u);
}

struct RefusedCase {
    const char* name;
    std::vector<std::int16_t> modules;
    Level level;
};

// Nothing to ask gives no run: no module, none of the quiz's, or no rows at the level.
TEST_F(PractiseRun, startsNothingWithoutAQuestionToAsk) {
    const RefusedCase cases[] = {
        {"no module", {}, Level::Medium},
        {"not quiz modules", {-1, 10, 31, 500}, Level::Medium},
        {"no picture rows at Simple", {pictures}, Level::Simple},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        view.level = c.level;
        game.startPractise(c.modules);
        EXPECT_EQ(state().phase, Phase::NoRun);
        EXPECT_TRUE(state().practised.empty());
    }
}

// A run on screen is played to its end: the practise waits, and the run loses nothing.
TEST_F(PractiseRun, leavesARunOnScreenAlone) {
    game.setQuestionsPerRun(2); // the scripted random source gives the first two rows
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('a');
    const std::vector<std::int16_t> before = modulesOf(state());
    game.startPractise({multiplication});
    EXPECT_EQ(modulesOf(state()), before);
    EXPECT_TRUE(state().practised.empty());
    EXPECT_EQ(state().position, 1u);
    EXPECT_EQ(state().rightCount, 1);
}

} // namespace
