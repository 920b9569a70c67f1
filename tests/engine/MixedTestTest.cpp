/*
 * Checks the mixed test, which mixes questions from many modules: how a module maps to its
 * subject, how MixedTest::draw picks twenty questions from a filled bank with a seed, and how
 * results and answered text split a run by subject. The pure functions are checked on hand-built
 * RunState values. TestNode reuses GameFixture's recording view, scripted random and session
 * records to play a whole run on the "Test" node through QuizGame, with the clock moving only
 * through tick.
 */
#include "GameFixture.h"

#include "MixedTest.h"
#include "Module1.h"
#include "QuestionGenerator.h"
#include "RunQuestions.h"

#include <map>
#include <set>

// The cases sit at the edges the test expects for each subject: 0 and 9 Maths, 11 Data
// Interpretation, 12 and 16 Reasoning, 17 and 25 Verbal.
TEST(MixedTest, subjectsFollowTheTreesGroups) {
    const struct {
        int module;
        Subject subject;
    } cases[] = {{0, Subject::Maths},      {9, Subject::Maths},      {11, Subject::DataInterpretation},
                 {12, Subject::Reasoning}, {16, Subject::Reasoning}, {17, Subject::Verbal},
                 {25, Subject::Verbal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(subjectOf(c.module), c.subject);
    }
}

// Twenty questions, every subject with its share: made where a module has a generator, the bank's rows
// elsewhere, none twice; the same seed gives the same test, another seed another one.
TEST(MixedTest, drawsTwentyQuestionsAcrossTheSubjects) {
    QuestionBank bank;
    // The real bank is needed because draw takes rows from it for modules that have no generator.
    Module1::fillQuestionBank(bank);
    for (const Level level : {Level::Simple, Level::Medium, Level::Complex}) {
        // Three seeds at each of the three levels; each seed is also compared with seed + 1 below.
        for (const std::uint64_t seed : {1ULL, 42ULL, 2026ULL}) {
            SCOPED_TRACE(std::string(levelName(level)) + " " + std::to_string(seed));
            const std::vector<Question> test = MixedTest::draw(bank, level, seed);
            ASSERT_EQ(test.size(), 20u);
            std::map<Subject, int> perSubject;
            std::set<std::string> shown;
            for (const Question& q : test) {
                ++perSubject[subjectOf(q.id.module)];
                // shownQuestion is the text a player sees, so a set of twenty proves no two
                // questions look the same.
                shown.insert(shownQuestion(q));
                EXPECT_EQ(q.id.level, static_cast<int>(level));
                // A module keeps its source inside the test: generated modules give generated
                // questions, the others bank rows.
                const bool generated = runSource(q.id.module) == RunSource::Generated;
                EXPECT_EQ(q.id.source == QuestionId::Source::Generated, generated) << q.id.text();
                // Data Interpretation's questions are charts drawn for the test, not the bank's pictures.
                EXPECT_EQ(q.chart.has_value(), subjectOf(q.id.module) == Subject::DataInterpretation)
                    << q.id.text();
            }
            EXPECT_EQ(shown.size(), 20u);
            for (const Subject subject : allSubjects) {
                // Four subjects at five questions each make up the twenty.
                EXPECT_EQ(perSubject[subject], 5) << subjectName(subject);
            }
            const std::vector<Question> again = MixedTest::draw(bank, level, seed);
            // Only ids are compared: the same seed must give the same questions in the same order.
            EXPECT_TRUE(std::equal(test.begin(), test.end(), again.begin(),
                                   [](const Question& a, const Question& b) { return a.id == b.id; }));
            const std::vector<Question> other = MixedTest::draw(bank, level, seed + 1);
            // A neighbouring seed must change at least one question or its place, checked for the
            // three seeds chosen here.
            EXPECT_FALSE(std::equal(test.begin(), test.end(), other.begin(),
                                    [](const Question& a, const Question& b) { return a.id == b.id; }));
        }
    }
}

TEST(MixedTest, resultsGivePerSubjectRightWrongSkippedAndScore) {
    RunState state;
    state.rightPoints = 10;
    state.wrongPoints = -7;
    // Modules 0 and 1 are Maths, 11 Data Interpretation, 14 and 15 Reasoning, 17 Verbal, so six
    // marks fall into four subjects.
    for (const int module : {0, 11, 14, 17, 1, 15}) {
        Question q;
        q.id.module = static_cast<std::int16_t>(module);
        state.questions.push_back(q);
    }
    // Worked scores: Maths two rights, 2 × 10 = 20; Data Interpretation one wrong, -7; Reasoning
    // one skip and one wrong, -7 since a skip scores nothing; Verbal one question not reached, 0.
    state.marks = {Mark::Right, Mark::Wrong, Mark::Skipped, Mark::NotReached, Mark::Right, Mark::Wrong};
    const auto results = MixedTest::results(state);
    ASSERT_EQ(results.size(), 4u);
    const struct {
        Subject subject;
        int questions, right, wrong, skipped, notReached, score;
    } expected[] = {{Subject::Maths, 2, 2, 0, 0, 0, 20},
                    {Subject::DataInterpretation, 1, 0, 1, 0, 0, -7},
                    {Subject::Reasoning, 2, 0, 1, 1, 0, -7},
                    {Subject::Verbal, 1, 0, 0, 1, 1, 0}};
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(std::string(subjectName(expected[i].subject)));
        EXPECT_EQ(results[i].subject, expected[i].subject);
        EXPECT_EQ(results[i].questions, expected[i].questions);
        EXPECT_EQ(results[i].right, expected[i].right);
        EXPECT_EQ(results[i].wrong, expected[i].wrong);
        EXPECT_EQ(results[i].skipped, expected[i].skipped);
        EXPECT_EQ(results[i].notReached, expected[i].notReached);
        EXPECT_EQ(results[i].score, expected[i].score);
    }
    // resultsText joins lines with carriage returns and counts a question not reached as skipped:
    // Verbal reads "1 skipped" here.
    EXPECT_EQ(MixedTest::resultsText(state), "Maths: 2 right, 0 wrong, 0 skipped, score 20\r"
                                             "Data Interpretation: 0 right, 1 wrong, 0 skipped, score -7\r"
                                             "Reasoning: 0 right, 1 wrong, 1 skipped, score -7\r"
                                             "Verbal: 0 right, 0 wrong, 1 skipped, score 0");

    // The end frame's lines count the questions never reached apart; after a Quit they keep no score.
    const struct {
        Phase phase;
        std::string text;
    } ends[] = {{Phase::TimedOut, "Maths: 2 right, 0 wrong, 0 skipped, score 20\n"
                                  "Data Interpretation: 0 right, 1 wrong, 0 skipped, score -7\n"
                                  "Reasoning: 0 right, 1 wrong, 1 skipped, score -7\n"
                                  "Verbal: 0 right, 0 wrong, 0 skipped, 1 not reached, score 0"},
                {Phase::Quit, "Maths: 2 right, 0 wrong, 0 skipped\n"
                              "Data Interpretation: 0 right, 1 wrong, 0 skipped\n"
                              "Reasoning: 0 right, 1 wrong, 1 skipped\n"
                              "Verbal: 0 right, 0 wrong, 0 skipped, 1 not reached"}};
    // answeredText joins with line feeds, reports questions not reached apart from skips, and
    // drops the score words after a Quit while a timed-out run keeps them.
    for (const auto& end : ends) {
        state.phase = end.phase;
        EXPECT_EQ(MixedTest::answeredText(state), end.text);
    }
}

// The constructor fills the full bank before selectModule reads the Test node, then InitTimer
// draws the page whose clock the first test reads as 1200 seconds.
class TestNode : public GameFixture {
protected:
    TestNode() {
        Module1::fillQuestionBank(bank);
        game.setQuestionsPerRun(5); // the test keeps its own length whatever a module's run is
        selectModule("Test", Level::Medium);
        game.InitTimer();
    }
};

// The test's page shows its twenty minutes; its results end with a line per subject, it keeps its
// answers under no module, and High Scores, which are per module, stay as they were.
TEST_F(TestNode, playsTwentyQuestionsAndGivesResultsPerSubject) {
    EXPECT_EQ(view.drawn.secondsLeft, 1200);
    EXPECT_EQ(QuizGame::timeText(view.drawn.secondsLeft), "20 : 00");
    game.startRun();
    EXPECT_TRUE(state().mixedTest);
    ASSERT_EQ(state().questions.size(), 20u);
    EXPECT_EQ(state().secondsLeft, 1200);
    for (int i = 0; i < 20; ++i) {
        // Every fourth question (i = 3, 7, 11, 15, 19) is skipped, five in all; the other fifteen
        // alternate between the key and the next option round four, ten right at even i and five
        // wrong at i = 1, 5, 9, 13, 17.
        if (i % 4 == 3) {
            skip(MessageResult::Yes);
        } else {
            game.chooseAnswer(i % 2 == 0 ? state().current()->key : (state().current()->key + 1) % 4);
            game.submitAnswer();
        }
    }
    EXPECT_EQ(state().phase, Phase::Ended);
    EXPECT_EQ(state().rightCount, 10);
    EXPECT_EQ(state().wrongCount, 5);
    EXPECT_EQ(state().skippedCount, 5);
    int right = 0, score = 0, questions = 0;
    for (const SubjectResult& r : MixedTest::results(state())) {
        right += r.right;
        score += r.score;
        questions += r.questions;
    }
    EXPECT_EQ(right, 10);
    EXPECT_EQ(score, state().score);
    EXPECT_EQ(questions, 20);
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(),
              QuizGame::resultsText(65, 10, 5, 5) + "\r\r" + MixedTest::resultsText(state()));
    // The test belongs to no module, so it adds no best run; its history rows carry
    // RunRecord::mixedTest as module and 20 as run length.
    EXPECT_TRUE(records.bestRuns().empty());
    records.history([](const HistoryRow& row) {
        EXPECT_EQ(row.run.module, RunRecord::mixedTest);
        EXPECT_EQ(row.run.length, 20);
    });
}

// The test runs on the run's clock: paused while a box is open, time up after its twenty minutes.
TEST_F(TestNode, runsOutOfTimeAfterTwentyMinutes) {
    game.startRun();
    // 1199 ticks leave one second of the 1200.
    tick(1199);
    view.answers.push_back(MessageResult::No);
    game.skipQuestion(); // the box stops the tick; refused, the test goes on
    // After the box is refused, the tick runs again and no second was lost while it was open.
    EXPECT_TRUE(view.tickRunning);
    EXPECT_EQ(state().secondsLeft, 1);
    // Two ticks from one second left are enough to end the run as time up.
    tick(2);
    EXPECT_EQ(state().phase, Phase::TimedOut);
    ASSERT_FALSE(view.messages.empty());
    // The time-up box starts with the score, 0 since nothing was answered, and goes on to the
    // per-subject lines, found here by their word "skipped".
    EXPECT_NE(view.messages.back().find("Time Up\rScore: 0.\r\r"), std::string::npos);
    EXPECT_NE(view.messages.back().find("skipped"), std::string::npos);
}
