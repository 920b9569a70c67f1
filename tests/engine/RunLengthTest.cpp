#include "GameFixture.h"

#include "FlashDeck.h"
#include "QuestionGenerator.h"
#include "RunQuestions.h"

#include <set>

namespace {

// A source that never hands out the same fraction twice in a row, as the program's does.
class SteppingRandom final : public RandomSource {
public:
    void reseed() override {}
    float next() override {
        value_ = std::fmod(value_ + 0.6180339887, 1.0);
        return static_cast<float>(value_);
    }

private:
    double value_ = 0.0;
};

std::set<std::string> shownTexts(const std::vector<Question>& questions) {
    std::set<std::string> shown;
    for (const Question& q : questions) {
        shown.insert(shownQuestion(q));
    }
    return shown;
}

} // namespace

// A generated module plays generated questions at every length, the run of two included, with 30
// seconds a question.
TEST_F(GameFixture, generatedModulePlaysTheChosenLengthAndItsTime) {
    for (const int length : RunState::runLengthChoices) {
        SCOPED_TRACE(length);
        game.newGame();
        game.setQuestionsPerRun(length);
        selectModule("m1", Level::Medium);
        game.InitTimer();
        EXPECT_EQ(game.nextRunLength(), length);
        EXPECT_EQ(view.drawn.secondsLeft, length * 30) << "the time shows before Start";
        game.startRun();
        ASSERT_EQ(state().questions.size(), static_cast<std::size_t>(length));
        EXPECT_EQ(state().marks.size(), static_cast<std::size_t>(length));
        EXPECT_EQ(state().secondsLeft, length * 30);
        EXPECT_EQ(shownTexts(state().questions).size(), static_cast<std::size_t>(length));
        for (const Question& q : state().questions) {
            EXPECT_EQ(q.id.source, QuestionId::Source::Generated);
            EXPECT_EQ(q.id.module, 1);
        }
    }
}

// Twenty runs of twenty at one level never show a question twice.
TEST(RunLengths, twentyRunsOfTwentyShowFourHundredQuestions) {
    QuestionBank bank;
    RecordingView view;
    view.selectedKey = "m14";
    SteppingRandom random;
    SessionRecords records;
    QuizGame game(view, bank, random, records, [] { return std::string("2026-03-14"); });
    game.setQuestionsPerRun(20);
    std::set<std::string> seen;
    for (int run = 0; run < 20; ++run) {
        game.newGame();
        game.startRun();
        ASSERT_EQ(game.state().questions.size(), 20u);
        const auto shown = shownTexts(game.state().questions);
        seen.insert(shown.begin(), shown.end());
    }
    EXPECT_EQ(seen.size(), 400u);
}

// A module without a generator asks each bank row of the level once, in a new order, and the run ends
// when they are used up; the page knows the shorter run and its time before Start.
TEST_F(GameFixture, bankModuleEndsWhenItsRowsAreUsedUp) {
    SteppingRandom stepping;
    QuizGame own(
        view, bank, stepping, records, [this] { return today; }, [this] { return now; });
    own.setQuestionsPerRun(20);
    view.selectedKey = "m19";
    own.getModule();
    own.InitTimer();
    EXPECT_EQ(own.nextRunLength(), 3);
    EXPECT_EQ(view.drawn.secondsLeft, 90);
    std::set<std::vector<std::int16_t>> orders;
    for (int run = 0; run < 6; ++run) {
        own.newGame();
        own.startRun();
        ASSERT_EQ(own.state().questions.size(), 3u);
        std::vector<std::int16_t> slots;
        for (const Question& q : own.state().questions) {
            slots.push_back(q.id.slot);
        }
        orders.insert(slots);
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(slots, (std::vector<std::int16_t>{0, 1, 2}));
        for (int i = 0; i < 3; ++i) {
            own.chooseAnswer(0);
            own.submitAnswer();
        }
        EXPECT_EQ(own.state().phase, Phase::Ended);
    }
    EXPECT_GT(orders.size(), 1u) << "each run draws a new order";
}

// The chosen length outlives the program: kept in the settings, read at the next start; a kept value
// that is no choice gives the run of two.
TEST(RunLengths, chosenLengthIsKeptForTheNextStart) {
    const struct {
        const char* kept;
        int read;
    } cases[] = {{"20", 20}, {"50", 50}, {"2", 2}, {"7", 2}, {"ten", 2}, {"", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        QuestionBank bank;
        RecordingView view;
        ScriptedRandom random = orderZeroOne();
        SessionRecords records;
        records.setSetting(SettingKey::runLength, c.kept);
        QuizGame game(view, bank, random, records);
        EXPECT_EQ(game.questionsPerRun(), c.read);
        EXPECT_EQ(game.state().secondsLeft, c.read * 30);
    }
    QuestionBank bank;
    RecordingView view;
    ScriptedRandom random = orderZeroOne();
    SessionRecords records;
    QuizGame first(view, bank, random, records);
    first.setQuestionsPerRun(10);
    EXPECT_EQ(records.settings().at(SettingKey::runLength), "10");
    QuizGame next(view, bank, random, records);
    EXPECT_EQ(next.questionsPerRun(), 10);
}

// High Scores keeps a run's best beside the best of another length.
TEST_F(GameFixture, bestRunKeepsItsLength) {
    random = ScriptedRandom({0.1f, 0.5f, 0.9f});
    game.setQuestionsPerRun(5); // three rows: a run of three
    selectModule("m19", Level::Medium);
    game.startRun();
    for (int i = 0; i < 3; ++i) {
        answer('a');
    }
    game.newGame();
    game.setQuestionsPerRun(2);
    game.startRun();
    answer('a');
    answer('a');
    const auto best = records.bestRuns();
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].runLength, 2);
    EXPECT_EQ(best[1].runLength, 3);
}

// A long run's clock runs its whole time and ends the run when it is used up.
TEST_F(GameFixture, longRunTimesOutAfterItsWholeTime) {
    game.setQuestionsPerRun(20);
    selectModule("m1", Level::Simple);
    game.startRun();
    tick(600);
    EXPECT_EQ(state().phase, Phase::QuestionShown);
    EXPECT_EQ(QuizGame::timeText(state().secondsLeft), "00 : 00");
    tick(1);
    EXPECT_EQ(state().phase, Phase::TimedOut);
    EXPECT_EQ(state().secondsLeft, 600) << "the next run's time";
}

// Synonyms and One Word Substitution fill a long run with the deck's words after the bank's rows,
// each fitting the answer strip; a run of two stays on the bank.
TEST_F(GameFixture, vocabularyFillsALongVerbalRun) {
    bank.setRow(23, 1, 0, "bank one", "a", "b", "c", "d", "a");
    bank.setRow(23, 1, 1, "bank two", "a", "b", "c", "d", "b");
    const struct {
        int length;
        std::size_t bankRows;
        std::size_t asked;
    } cases[] = {{2, 2, 2}, {10, 2, 10}, {50, 2, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        game.newGame();
        game.setQuestionsPerRun(c.length);
        selectModule("m23", Level::Medium);
        game.startRun();
        ASSERT_EQ(state().questions.size(), c.asked);
        EXPECT_EQ(shownTexts(state().questions).size(), c.asked);
        std::size_t bankRows = 0;
        for (const Question& q : state().questions) {
            if (q.id.source == QuestionId::Source::Bank) {
                ++bankRows;
                continue;
            }
            for (const std::string& option : q.options) {
                EXPECT_LE(option.size(), 12u) << q.text;
            }
        }
        EXPECT_EQ(bankRows, c.bankRows);
    }
}
