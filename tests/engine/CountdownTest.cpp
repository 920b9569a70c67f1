#include "GameFixture.h"

using Countdown = GameFixture;

TEST_F(Countdown, showsMinutesAndSecondsAsTheRunGoesOn) {
    const struct {
        int ticks;
        const char* text;
        int secondsLeft;
    } cases[] = {{0, "01 : 00", 60}, {1, "00 : 59", 59}, {50, "00 : 10", 10},
                 {51, "00 : 09", 9}, {60, "00 : 00", 0}, {61, "01 : 00", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        selectModule("m19", Level::Medium);
        game.startRun();
        tick(c.ticks);
        EXPECT_EQ(view.drawn.secondsLeft, c.secondsLeft);
        EXPECT_EQ(QuizGame::timeText(view.drawn.secondsLeft), c.text);
        game.newGame();
    }
}

// Beyond a minute the minutes count down too, two digits at least, up to the longest run's 25 minutes.
TEST(CountdownText, showsMinutesAndSecondsOfLongRuns) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{1500, "25 : 00"}, {1200, "20 : 00"}, {600, "10 : 00"}, {599, "09 : 59"},
                 {300, "05 : 00"},  {61, "01 : 01"},   {9, "00 : 09"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(QuizGame::timeText(c.seconds), c.text);
    }
}

TEST_F(Countdown, answeringDoesNotGiveTheSecondQuestionMoreTime) {
    selectModule("m19", Level::Medium);
    game.startRun();
    tick(20);
    answer('a');
    tick(2);
    EXPECT_EQ(state().secondsLeft, 38);
    EXPECT_TRUE(view.tickRunning);
    EXPECT_EQ(state().secondsSpent, (std::vector<int>{20, 2}));
}

TEST_F(Countdown, timeUpRecordsTheRunAndEndsItWithScoreZero) {
    selectModule("m19", Level::Medium);
    game.startRun();
    answer('c'); // wrong: -7
    tick(60);
    EXPECT_EQ(state().secondsLeft, 0);
    EXPECT_TRUE(view.messages.empty());
    game.Timer1_Timer();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "Time Up\rScore: -7.");
    // The box comes over the question as it stood, with the tick stopped.
    EXPECT_EQ(view.behindMessages[0].phase, Phase::QuestionShown);
    EXPECT_EQ(view.behindMessages[0].secondsLeft, 0);
    EXPECT_FALSE(view.messageWhileTicking);
    EXPECT_EQ(state().phase, Phase::TimedOut);
    EXPECT_EQ(view.drawn.phase, Phase::TimedOut);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_EQ(state().wrongCount, 1); // counts stay
    EXPECT_EQ(state().position, 1u);  // and so does the position
    EXPECT_EQ(state().marks[0], Mark::Wrong);
    EXPECT_FALSE(view.tickRunning);
    ASSERT_EQ(records.bestRuns().size(), 1u);
    EXPECT_EQ(records.bestRuns()[0].score, -7);
}

// The tick counts only while a timed run shows a question: outside a run, or in a run without the
// minute, it changes nothing.
TEST_F(Countdown, tickOutsideATimedRunChangesNothing) {
    tick(3);
    EXPECT_EQ(state().secondsLeft, 60);
    view.timed = false;
    selectModule("m19", Level::Medium);
    game.startRun();
    EXPECT_FALSE(view.tickRunning);
    tick(61);
    EXPECT_EQ(state().phase, Phase::QuestionShown);
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Countdown, initTimerGivesTheFullMinuteWithoutTouchingTheTick) {
    selectModule("m19", Level::Medium);
    game.startRun();
    tick(4);
    game.InitTimer();
    EXPECT_EQ(state().secondsLeft, 60);
    EXPECT_EQ(view.drawn.secondsLeft, 60);
    EXPECT_TRUE(view.tickRunning);
    EXPECT_EQ(view.tickStarts, 1);
}
