#include "GameFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

class Countdown : public GameFixture {
protected:
    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            game.Timer1_Timer();
        }
    }
};

TEST_F(Countdown, showsMinutesAndSecondsAsTheRunGoesOn) {
    const struct {
        int ticks;
        const char* text;
        int minutes, seconds;
    } cases[] = {{0, "01 : 00", 1, 0},  {1, "00 : 59", 0, 59}, {50, "00 : 10", 0, 10},
                 {51, "00 : 09", 0, 9}, {60, "00 : 00", 0, 0}, {61, "01 : 00", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        selectModule("m0", Level::Medium);
        game.startRun();
        tick(c.ticks);
        EXPECT_EQ(view.timeText, c.text);
        EXPECT_EQ(game.countdownMinutes, c.minutes);
        EXPECT_EQ(game.countdownSeconds, c.seconds);
        game.newGame();
    }
}

TEST_F(Countdown, answeringDoesNotGiveTheSecondQuestionMoreTime) {
    selectModule("m0", Level::Medium);
    game.startRun();
    tick(20);
    answer("a");
    EXPECT_EQ(view.timeText, "00 : 40");
    EXPECT_TRUE(view.tickRunning);
}

TEST_F(Countdown, timeUpEndsTheRunWithTheScoreAndEmptiesTheMarks) {
    selectModule("m0", Level::Medium);
    game.startRun();
    answer("c"); // wrong: -7
    tick(60);
    EXPECT_EQ(view.timeText, "00 : 00");
    view.clearLog();
    game.Timer1_Timer();
    EXPECT_THAT(view.log, ElementsAre("stopTick", "message OK: Time Up\rScore: -7.", "LabelScore 0",
                                      "removeProgressMarkPicture 0", "removeProgressMarkPicture 1",
                                      "removeProgressMarkPicture 2", "removeProgressMarkPicture 3",
                                      "removeProgressMarkPicture 4", "hide FrameImageQN", "LabelTime 01 : 00",
                                      "show FrameEnd", "LabelTime 01 : 00"));
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.wrongCount, 1);       // counts stay
    EXPECT_EQ(game.questionPosition, 1); // and so does the position
    EXPECT_FALSE(view.tickRunning);
}

TEST_F(Countdown, initTimerNeitherStartsNorStopsTheTick) {
    view.clearLog();
    game.InitTimer();
    EXPECT_THAT(view.log, ElementsAre("LabelTime 01 : 00"));
}
