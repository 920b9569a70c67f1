/*
 * Drives whole runs of the quiz game through the GameFixture and checks the run state, the
 * window's scripted view and the stored records. The fixture's module 19 rows answer a then b, and
 * the default run of two questions starts with 60 seconds. A run starts by selecting a module and
 * level, then calling startRun. Choosing and submitting move through the questions until the
 * results box shows and the phase becomes Ended. Message boxes are answered from the answers queue
 * pushed before the call that raises them. Other tests cover quitting, starting a new game,
 * refused actions, score values per level, mapping the tree selection and charts made for Data
 * Interpretation.
 */
#include "GameFixture.h"

#include "Module1.h"
#include "practice/PracticeSolver.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// The lines of the results box are split by carriage returns, not newlines.
constexpr char cr = '\r';

// Builds the exact text of the results box. For example results(13, 2, 1, 0) starts with "Your
// Score is 13" and lists 2 right, 1 wrong and 0 not attempted.
std::string results(int score, int right, int wrong, int skipped) {
    return "Your Score is " + std::to_string(score) + cr + "No. of right answers : " + std::to_string(right) +
           cr + "No. of wrong answers : " + std::to_string(wrong) + cr +
           "No. of questions not attempted : " + std::to_string(skipped);
}

// One scripted run of two questions at one level, with the score, counts, marks and chosen options
// it must end with.
struct RunCase {
    const char* name;
    Level level;
    std::function<void(GameFixture&)> play; // both questions of the run
    int score;
    int right, wrong, skipped;
    // One mark per question in run order, checked both in the final state and in the state shown
    // behind the results box.
    std::vector<Mark> marks;
    // The option index kept for each question, from 0 for a to 3 for d, or none when the question
    // was skipped.
    std::vector<int> chosen;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// The choice recorded for a question that was skipped or never answered.
constexpr int none = RunState::noChoice;

} // namespace

// The using-declarations make the fixture's answer, choose and skip public, so each case's lambda,
// which gets a GameFixture&, can cast it to WholeRun& and call them. The cast is valid because the
// fixture object running the test is a WholeRun.
class WholeRun : public GameFixture, public ::testing::WithParamInterface<RunCase> {
public:
    using GameFixture::answer;
    using GameFixture::choose;
    using GameFixture::skip;
};

// Each case plays the fixture's module 19 at its level. Every case ends in a results box whose
// counts match the marks and one best run holding the final score.
TEST_P(WholeRun, endsWithTheResultsAndItsMarks) {
    const RunCase& c = GetParam();
    selectModule("m19", c.level);
    game.startRun();
    c.play(*this);

    EXPECT_EQ(state().phase, Phase::Ended);
    EXPECT_EQ(state().score, c.score);
    EXPECT_EQ(state().rightCount, c.right);
    EXPECT_EQ(state().wrongCount, c.wrong);
    EXPECT_EQ(state().skippedCount, c.skipped);
    // After the last of two questions the position is 2, one past the last index.
    EXPECT_EQ(state().position, 2u);
    EXPECT_EQ(state().marks, c.marks);
    EXPECT_EQ(state().chosen, c.chosen);
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(), results(c.score, c.right, c.wrong, c.skipped));
    // Behind the results: every mark and the final score, and no question left to go to.
    const RunState& behind = view.behindMessages.back();
    // The state copied when the results box appeared is still Answered and already has the final
    // marks and score. current() is null because no question is left.
    EXPECT_EQ(behind.phase, Phase::Answered);
    EXPECT_EQ(behind.marks, c.marks);
    EXPECT_EQ(behind.score, c.score);
    EXPECT_EQ(behind.current(), nullptr);
    // The window draws the state the game ends in, with the tick stopped.
    EXPECT_EQ(view.drawn.phase, Phase::Ended);
    EXPECT_FALSE(view.tickRunning);
    EXPECT_FALSE(view.messageWhileTicking);
    // A finished module run, whatever its score, adds exactly one best run.
    ASSERT_EQ(records.bestRuns().size(), 1u);
    EXPECT_EQ(records.bestRuns()[0].score, c.score);
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeRun,
                         ::testing::Values(RunCase{"twoRightAtMedium",
                                                   Level::Medium,
                                                   [](GameFixture& f) {
                                                       // Medium gives +10 per right answer, so a then b,
                                                       // both right, score 20.
                                                       static_cast<WholeRun&>(f).answer('a');
                                                       static_cast<WholeRun&>(f).answer('b');
                                                   },
                                                   20,
                                                   2,
                                                   0,
                                                   0,
                                                   {Mark::Right, Mark::Right},
                                                   {0, 1}},
                                           RunCase{"rightThenWrongAtComplex",
                                                   Level::Complex,
                                                   [](GameFixture& f) {
                                                       // Complex gives +20 right and −10 wrong: a is right
                                                       // and c is wrong against key b, so 20 − 10 = 10.
                                                       static_cast<WholeRun&>(f).answer('a');
                                                       static_cast<WholeRun&>(f).answer('c');
                                                   },
                                                   10,
                                                   1,
                                                   1,
                                                   0,
                                                   {Mark::Right, Mark::Wrong},
                                                   {0, 2}},
                                           RunCase{"twoWrongAtSimple",
                                                   Level::Simple,
                                                   [](GameFixture& f) {
                                                       // Simple takes 5 off per wrong answer: d and a are
                                                       // both wrong, since the keys are a and b, so −10.
                                                       static_cast<WholeRun&>(f).answer('d');
                                                       static_cast<WholeRun&>(f).answer('a');
                                                   },
                                                   -10,
                                                   0,
                                                   2,
                                                   0,
                                                   {Mark::Wrong, Mark::Wrong},
                                                   {3, 0}},
                                           RunCase{"bothSkipped",
                                                   Level::Medium,
                                                   [](GameFixture& f) {
                                                       // skip(Yes) confirms the skip prompt, which counts
                                                       // the question as skipped with no points either way.
                                                       static_cast<WholeRun&>(f).skip(MessageResult::Yes);
                                                       static_cast<WholeRun&>(f).skip(MessageResult::Yes);
                                                   },
                                                   0,
                                                   0,
                                                   0,
                                                   2,
                                                   {Mark::Skipped, Mark::Skipped},
                                                   {none, none}},
                                           // The chosen option plays no part once Skip is confirmed.
                                           RunCase{"optionThenSkipCountsAsSkipped",
                                                   Level::Medium,
                                                   [](GameFixture& f) {
                                                       static_cast<WholeRun&>(f).choose('a');
                                                       static_cast<WholeRun&>(f).skip(MessageResult::Yes);
                                                       static_cast<WholeRun&>(f).answer('b');
                                                   },
                                                   10,
                                                   1,
                                                   0,
                                                   1,
                                                   {Mark::Skipped, Mark::Right},
                                                   {none, 1}},
                                           // The option chosen last is the answer.
                                           RunCase{"lastChoiceCounts",
                                                   Level::Medium,
                                                   [](GameFixture& f) {
                                                       // Each choose replaces the previous choice, so only
                                                       // the option chosen last before submitting counts: a
                                                       // is right (+10) and d is wrong (−7), so 3.
                                                       static_cast<WholeRun&>(f).choose('b');
                                                       static_cast<WholeRun&>(f).answer('a');
                                                       static_cast<WholeRun&>(f).choose('b');
                                                       static_cast<WholeRun&>(f).answer('d');
                                                   },
                                                   3,
                                                   1,
                                                   1,
                                                   0,
                                                   {Mark::Right, Mark::Wrong},
                                                   {0, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fresh two-question run starts at position 0 with 60 seconds, no choice, every mark NotReached
// and the tick started.
TEST_F(GameFixture, startRunShowsTheFirstQuestionWithTheFullMinute) {
    selectModule("m19", Level::Medium);
    game.startRun();
    EXPECT_EQ(state().phase, Phase::QuestionShown);
    EXPECT_EQ(state().module, std::int16_t{19});
    EXPECT_EQ(state().level, Level::Medium);
    EXPECT_EQ(state().position, 0u);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_EQ(state().choice, RunState::noChoice);
    EXPECT_EQ(state().marks, (std::vector<Mark>{Mark::NotReached, Mark::NotReached}));
    EXPECT_EQ(view.drawn.phase, Phase::QuestionShown);
    EXPECT_EQ(view.question.text, "first 1");
    EXPECT_EQ(view.question.options, (std::array<std::string, 4>{"1", "2", "3", "4"}));
    EXPECT_EQ(view.question.key, 0);
    // Bank question ids read as source:module/level/slot, here module 19, level 1 (Medium), slot
    // 0.
    EXPECT_EQ(view.question.id.text(), "bank:19/1/0");
    EXPECT_TRUE(view.tickRunning);
    EXPECT_GE(random.reseeds, 2u); // reseeded before every draw
}

// The orderOneZero random script draws slot 1 before slot 0, so the Complex run opens with "second
// 2". Answering its key b then scores 20 before moving on to slot 0.
TEST_F(GameFixture, orderOneZeroAsksSlotOneFirst) {
    random = orderOneZero();
    selectModule("m19", Level::Complex);
    game.startRun();
    EXPECT_EQ(view.question.text, "second 2");
    answer('b');
    EXPECT_EQ(view.question.text, "first 2");
    EXPECT_EQ(state().current()->id.slot, 0);
    EXPECT_EQ(state().score, 20);
}

// The run keeps its questions: changing the bank or the selection afterwards changes nothing in it.
TEST_F(GameFixture, runKeepsItsQuestionsOnceStarted) {
    selectModule("m19", Level::Medium);
    game.startRun();
    // The bank is cleared and the selection changed after startRun, yet the run goes on with the
    // questions it already drew and the level it started with.
    bank.clear();
    view.selectedKey = "m26";
    view.level = Level::Simple;
    answer('a');
    EXPECT_EQ(view.question.text, "second 1");
    answer('b');
    EXPECT_EQ(state().score, 20);
    // The best run records the level as its number, so Medium is stored as 1.
    EXPECT_EQ(records.bestRuns()[0].level, 1);
}

TEST_F(GameFixture, runLengthIsAValueOfTheRun) {
    // Three scripted draws set the order of a three-question run over the fixture's three module
    // 19 rows. Two right at Medium and one wrong give 10 + 10 − 7 = 13.
    random = ScriptedRandom({0.9f, 0.1f, 0.5f});
    game.setQuestionsPerRun(3);
    selectModule("m19", Level::Medium);
    game.startRun();
    EXPECT_EQ(state().questions.size(), 3u);
    answer('c');
    answer('a');
    EXPECT_EQ(state().phase, Phase::QuestionShown);
    answer('a'); // slot 1 answers b
    EXPECT_EQ(state().phase, Phase::Ended);
    EXPECT_EQ(state().marks, (std::vector<Mark>{Mark::Right, Mark::Right, Mark::Wrong}));
    EXPECT_EQ(view.messages.back(), results(13, 2, 1, 0));

    game.setQuestionsPerRun(0); // at least one
    game.newGame();
    game.startRun();
    // A length of 0 is raised to one question. newGame keeps the selection, so the second startRun
    // plays module 19 again.
    EXPECT_EQ(state().questions.size(), 1u);
}

// Picture modules show the file name as the question text with the picture flag set, and are still
// scored from the bank's key letter, here d.
TEST_F(GameFixture, pictureModuleShowsItsPictureByName) {
    selectModule("m13", Level::Medium);
    game.startRun();
    EXPECT_TRUE(view.question.picture);
    EXPECT_EQ(view.question.text, "Qn1.jpg");
    EXPECT_EQ(view.question.options[3], "24");
    answer('d');
    EXPECT_EQ(state().score, 10);
}

// Data Interpretation draws its charts afresh at every length, though the bank still holds its
// pictures; the key each chart is marked by is the answer a reader of the chart works out.
TEST_F(GameFixture, dataInterpretationAsksMadeChartsMarkedByTheirAnswer) {
    // The bank is filled with Module1's real rows so that module 11 has its picture rows, yet the
    // run must ask charts made by the generator instead.
    Module1::fillQuestionBank(bank);
    for (const int length : RunState::runLengthChoices) {
        SCOPED_TRACE(length);
        game.newGame();
        game.setQuestionsPerRun(length);
        selectModule("m11", Level::Medium);
        game.startRun();
        // The run has the chosen length even where that is more than the two bank rows module 11
        // holds at a level.
        ASSERT_EQ(state().questions.size(), static_cast<std::size_t>(length));
        for (const Question& q : state().questions) {
            SCOPED_TRACE(q.text);
            EXPECT_EQ(q.id.source, QuestionId::Source::Generated);
            EXPECT_EQ(q.id.module, 11);
            ASSERT_TRUE(q.chart.has_value());
            EXPECT_FALSE(q.picture);
            // The separate solver works out each made chart. It must report no problem and find
            // exactly one right option, and that option must be the one the key names.
            const SolverVerdict verdict = solveQuestion(q);
            EXPECT_EQ(verdict.problem, "");
            EXPECT_EQ(std::count(verdict.right.begin(), verdict.right.end(), true), 1);
            ASSERT_TRUE(q.key >= 0 && q.key < 4);
            EXPECT_TRUE(verdict.right[static_cast<std::size_t>(q.key)]);
        }
        // Answering every key gives a perfect Medium result of 10 points per question.
        for (int i = 0; i < length; ++i) {
            answer(static_cast<char>('a' + state().questions[static_cast<std::size_t>(i)].key));
        }
        EXPECT_EQ(state().phase, Phase::Ended);
        EXPECT_EQ(view.messages.back(), results(10 * length, length, 0, 0));
    }
}

// Next without an option, Skip answered No and Quit answered Cancel keep the question and let time run on.
TEST_F(GameFixture, refusedActionsChangeNothingAndRestartTheTick) {
    // Each refused action shows its own message and buttons, then leaves the question where it
    // was.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string message;
        MessageButtons buttons;
    };
    selectModule("m19", Level::Medium);
    game.startRun();
    tick(5);
    // tick(5) runs once before the cases, so each case expects 55 seconds. No case may use up
    // time, because the tick is stopped while the message box is open.
    const Case cases[] = {
        {"nextWithoutOption", [&] { game.submitAnswer(); }, "Please select an option.", MessageButtons::Ok},
        {"skipAnsweredNo",
         [&] {
             // The scripted No answers the skip prompt that skipQuestion raises, so the skip is
             // refused.
             view.answers.push_back(MessageResult::No);
             game.skipQuestion();
         },
         "Do you want to skip the question?", MessageButtons::YesNo},
        {"quitAnsweredCancel",
         [&] {
             view.answers.push_back(MessageResult::Cancel);
             game.quitRun();
         },
         "Do you really want to quit?", MessageButtons::OkCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int startsBefore = view.tickStarts;
        c.act();
        EXPECT_EQ(view.messages.back(), c.message);
        EXPECT_EQ(view.buttons.back(), c.buttons);
        EXPECT_FALSE(view.messageWhileTicking);
        // Each refusal starts the tick exactly once again after its message closes.
        EXPECT_EQ(view.tickStarts, startsBefore + 1);
        EXPECT_TRUE(view.tickRunning);
        EXPECT_EQ(state().phase, Phase::QuestionShown);
        EXPECT_EQ(state().position, 0u);
        EXPECT_EQ(state().score, 0);
        EXPECT_EQ(state().skippedCount, 0);
        EXPECT_EQ(state().marks[0], Mark::NotReached);
        EXPECT_EQ(state().secondsLeft, 55);
    }
}

TEST_F(GameFixture, confirmedQuitEndsTheRunWithoutResults) {
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('a');
    tick(3);
    // Ok confirms the quit prompt that quitRun is about to raise.
    view.answers.push_back(MessageResult::Ok);
    game.quitRun();
    EXPECT_EQ(view.messages.back(), "Do you really want to quit?");
    // The quit prompt is the only message shown, so a quit shows no results box.
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(state().phase, Phase::Quit);
    EXPECT_EQ(view.drawn.phase, Phase::Quit);
    // Quitting resets position, score and clock to a fresh run's values, yet the counts stay until
    // the next startRun. It stores no best run.
    EXPECT_EQ(state().position, 0u);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_EQ(state().rightCount, 1); // kept until the next run starts
    EXPECT_FALSE(view.tickRunning);
    EXPECT_TRUE(records.bestRuns().empty());
    // Nothing of a run answers once it has ended.
    answer('b');
    skip(MessageResult::Yes);
    tick(1);
    EXPECT_EQ(state().phase, Phase::Quit);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(GameFixture, newGameReturnsToNoRun) {
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('a');
    answer('b');
    game.newGame();
    // After a finished run, newGame returns to NoRun and resets position, score and clock, but
    // keeps the counts until startRun.
    EXPECT_EQ(state().phase, Phase::NoRun);
    EXPECT_EQ(view.drawn.phase, Phase::NoRun);
    EXPECT_EQ(state().position, 0u);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_EQ(state().rightCount, 2); // counts are reset by the next run
    game.startRun();
    EXPECT_EQ(state().rightCount, 0);
    EXPECT_EQ(state().marks[0], Mark::NotReached);
}

TEST_F(GameFixture, scoreValuesFollowTheSelectedLevel) {
    const struct {
        Level level;
        int right, wrong;
    } cases[] = {{Level::Simple, 10, -5}, {Level::Medium, 10, -7}, {Level::Complex, 20, -10}};
    for (const auto& c : cases) {
        view.level = c.level;
        // setScoreValues reads the level from the view. Complex doubles the points for a right
        // answer, and each level takes off more for a wrong one: 5, 7 and 10.
        game.setScoreValues();
        EXPECT_EQ(state().rightPoints, c.right);
        EXPECT_EQ(state().wrongPoints, c.wrong);
    }
}

TEST_F(GameFixture, getModuleMapsTheSelectionToAModuleAndLevel) {
    const struct {
        const char* key;
        Level level;
        std::optional<std::int16_t> module;
    } cases[] = {{"m7", Level::Medium, 7},     {"m25", Level::Complex, 25}, {"m26", Level::Simple, {}},
                 {"root", Level::Complex, {}}, {"Test", Level::Medium, {}}, {"", Level::Medium, {}}};
    // Keys "m0" to "m25" map to their module, while "m26", the tree's root and test nodes, and an
    // empty key give no module. Each key takes its level from the view, and no run starts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        view.selectedKey = c.key;
        view.level = c.level;
        game.getModule();
        EXPECT_EQ(state().module, c.module);
        EXPECT_EQ(state().level, c.level);
        EXPECT_EQ(state().phase, Phase::NoRun);
    }
}

// Options are indexed 0 to 3. A choice made with no run open, or an index out of range, leaves the
// choice unchanged.
TEST_F(GameFixture, chooseAnswerKeepsTheOptionOfTheQuestionOnScreen) {
    game.chooseAnswer(2); // no run: nothing to answer
    EXPECT_EQ(state().choice, RunState::noChoice);
    selectModule("m19", Level::Medium);
    game.startRun();
    game.chooseAnswer(2);
    EXPECT_EQ(state().choice, 2);
    EXPECT_EQ(view.drawn.choice, 2);
    game.chooseAnswer(4); // no such option
    EXPECT_EQ(state().choice, 2);
    answer('a');
    EXPECT_EQ(state().choice, RunState::noChoice); // the next question starts with none
}

// A bank row without a key letter has no right option: every answer to it is wrong, and no box names one.
TEST_F(GameFixture, rowWithoutKeyCountsEveryAnswerWrong) {
    // An uppercase "A" is not one of the key letters a to d, so the question gets key −1.
    bank.setRow(19, 1, 0, "no key", "1", "2", "3", "4", "A");
    view.showAnswer = true;
    selectModule("m19", Level::Medium);
    game.startRun();
    // With no key, even option a is marked wrong. Although showAnswer is set, no message appears,
    // since there is no right option to name.
    EXPECT_EQ(view.question.key, -1);
    answer('a');
    EXPECT_EQ(state().marks[0], Mark::Wrong);
    EXPECT_TRUE(view.messages.empty());
}
