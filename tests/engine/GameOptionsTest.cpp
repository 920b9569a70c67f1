// The window's check boxes, the session's best runs and the level names, as the game uses them.
#include "GameFixture.h"
#include "Level.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

TEST_F(GameFixture, wrongAnswerNamesTheRightOptionWhenAsked) {
    view.showAnswer = true;
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('c'); // slot 0's key is "a", caption "1"
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "The right answer is option A: 1");
    answer('b'); // right: no box before the results
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_THAT(view.messages[1], HasSubstr("Your Score is 3"));
    EXPECT_FALSE(view.messageWhileTicking);
    // The box names the answer over its wrong mark and the new score.
    EXPECT_EQ(view.behindMessages[0].marks[0], Mark::Wrong);
    EXPECT_EQ(view.behindMessages[0].score, -7);
    EXPECT_EQ(view.behindMessages[0].phase, Phase::Answered);
}

TEST_F(GameFixture, lastWrongAnswerIsNamedBeforeTheResults) {
    view.showAnswer = true;
    selectModule("m13", Level::Medium);
    game.startRun();
    answer('d');
    answer('a');
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[0], "The right answer is option C: -20");
    EXPECT_THAT(view.messages[1], HasSubstr("No. of wrong answers : 1"));
}

// The box names the option by the letter beside it on screen, then, after a blank line, the worked
// solution line by line.
TEST_F(GameFixture, wrongAnswerShowsTheSolutionUnderTheRightAnswer) {
    const struct {
        const char* name;
        std::string solution;
        std::string caption; // slot 0's right option, "a"
        std::string expected;
    } cases[] = {
        {"two lines", "Add the units first.\n1 + 0 = 1", "1",
         "The right answer is option A: 1\r\rAdd the units first.\r1 + 0 = 1"},
        {"one line", "One is the only odd option.", "1",
         "The right answer is option A: 1\r\rOne is the only odd option."},
        {"no solution kept", "", "1", "The right answer is option A: 1"},
        {"caption that is the letter", "The dots grow by one.", "A",
         "The right answer is option A.\r\rThe dots grow by one."},
        {"caption in lower case", "", "a", "The right answer is option A: a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bank.setRow(19, 1, 0, "first", c.caption, "2", "3", "4", "a");
        bank.setSolution(19, 1, 0, c.solution);
        view.messages.clear();
        view.showAnswer = true;
        game.newGame();
        selectModule("m19", Level::Medium);
        game.startRun();
        answer('d');
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0], c.expected);
        EXPECT_EQ(state().marks[0], Mark::Wrong);
    }
}

TEST_F(GameFixture, noAnswerIsNamedWhenUntickedOrSkipped) {
    view.showAnswer = false;
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('d');
    view.showAnswer = true;
    skip(MessageResult::Yes);
    EXPECT_EQ(view.messages.size(), 2u); // the skip question and the results
}

TEST_F(GameFixture, untimedRunNeverTicksAndSaysSo) {
    view.timed = false;
    selectModule("m19", Level::Medium);
    game.startRun();
    EXPECT_FALSE(state().timed);
    game.submitAnswer(); // "Please select an option." and back
    skip(MessageResult::No);
    answer('a');
    EXPECT_EQ(view.tickStarts, 0);

    view.timed = true; // ticked during the run: this run stays untimed
    answer('b');
    EXPECT_EQ(view.tickStarts, 0);
    EXPECT_FALSE(state().timed);

    game.newGame();
    game.startRun(); // the next run has its minute
    EXPECT_TRUE(state().timed);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_TRUE(view.tickRunning);
}

TEST_F(GameFixture, untickingDuringATimedRunKeepsItsMinute) {
    selectModule("m19", Level::Medium);
    game.startRun();
    view.timed = false;
    answer('a');
    EXPECT_TRUE(view.tickRunning);
    EXPECT_TRUE(state().timed);
}

TEST_F(GameFixture, highScoresKeepTheBestRunOfEachModuleAndLevel) {
    const auto play = [&](const std::string& key, Level level, char first, char second) {
        game.newGame();
        selectModule(key, level);
        game.startRun();
        answer(first);
        answer(second);
    };
    play("m19", Level::Medium, 'a', 'c'); // 3
    today = "2026-03-15";
    play("m19", Level::Medium, 'a', 'b'); // 20, the best
    today = "2026-03-16";
    play("m19", Level::Medium, 'c', 'c');  // -14
    play("m19", Level::Complex, 'd', 'b'); // 10
    play("m13", Level::Medium, 'd', 'c');  // 20

    const auto entries = records.bestRuns();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].module, 13);
    EXPECT_EQ(entries[1].module, 19);
    EXPECT_EQ(entries[1].level, 1);
    EXPECT_EQ(entries[1].score, 20);
    EXPECT_EQ(entries[1].right, 2);
    EXPECT_EQ(entries[1].runs, 3);
    EXPECT_EQ(entries[1].date, "2026-03-15"); // the best run's day, not the last run's
    EXPECT_EQ(entries[2].level, 2);
    EXPECT_EQ(entries[2].score, 10);
    EXPECT_EQ(entries[2].wrong, 1);
}

TEST_F(GameFixture, timedOutRunsCountAndQuitRunsDoNot) {
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('c');
    view.answers.push_back(MessageResult::Ok);
    game.quitRun();
    EXPECT_TRUE(records.bestRuns().empty());

    game.newGame();
    game.startRun();
    answer('a');
    tick(61);
    ASSERT_EQ(records.bestRuns().size(), 1u);
    EXPECT_EQ(records.bestRuns()[0].score, 10);
    EXPECT_EQ(records.bestRuns()[0].right, 1);
}

TEST(Level, namesEachLevelAsItsOptionReads) {
    const struct {
        Level level;
        std::string_view name;
    } cases[] = {{Level::Simple, "Simple"}, {Level::Medium, "Medium"}, {Level::Complex, "Complex"}};
    for (const auto& c : cases) {
        EXPECT_EQ(levelName(c.level), c.name);
    }
    EXPECT_TRUE(levelName(static_cast<Level>(3)).empty());
}
