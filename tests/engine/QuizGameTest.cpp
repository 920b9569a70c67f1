#include "GameFixture.h"
#include "ModuleCatalogue.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <vector>

using ::testing::ElementsAre;

namespace {

constexpr char cr = '\r';

std::string results(int score, int right, int wrong, int skipped) {
    return "Your Score is " + std::to_string(score) + cr + "No. of right answers : " + std::to_string(right) +
           cr + "No. of wrong answers : " + std::to_string(wrong) + cr +
           "No. of questions not attempted : " + std::to_string(skipped);
}

struct RunCase {
    const char* name;
    Level level;
    std::function<void(GameFixture&)> play; // both questions of the run
    int score;
    int right, wrong, skipped;
    std::vector<std::string> marks;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class WholeRun : public GameFixture, public ::testing::WithParamInterface<RunCase> {
public:
    using GameFixture::answer;
    using GameFixture::choose;
    using GameFixture::skip;
};

TEST_P(WholeRun, endsWithTheResultsAndTheEndFrame) {
    const RunCase& c = GetParam();
    selectModule("m0", c.level);
    game.startRun();
    c.play(*this);

    EXPECT_EQ(game.score, c.score);
    EXPECT_EQ(view.scoreText, std::to_string(c.score));
    EXPECT_EQ(game.rightCount, c.right);
    EXPECT_EQ(game.wrongCount, c.wrong);
    EXPECT_EQ(game.skippedCount, c.skipped);
    EXPECT_EQ(game.questionPosition, 2);
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(), results(c.score, c.right, c.wrong, c.skipped));

    std::vector<std::string> marks;
    for (const auto& line : view.log) {
        if (line.rfind("DisplayImage", 0) == 0) {
            marks.push_back(line);
        }
    }
    EXPECT_EQ(marks, c.marks);
    // The run ends with the tick stopped and the end frame up, the tree left disabled.
    EXPECT_FALSE(view.tickRunning);
    const std::vector<std::string> tail(view.log.end() - 6, view.log.end());
    EXPECT_THAT(tail, ElementsAre("message OK: " + results(c.score, c.right, c.wrong, c.skipped),
                                  "hide FrameImageQN", "stopTick", "show FrameEnd", "enable pictureStart",
                                  "tree off"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WholeRun,
    ::testing::Values(RunCase{"twoRightAtMedium",
                              Level::Medium,
                              [](GameFixture& f) {
                                  static_cast<WholeRun&>(f).answer("a");
                                  static_cast<WholeRun&>(f).answer("b");
                              },
                              20,
                              2,
                              0,
                              0,
                              {"DisplayImage 0 right.jpg", "DisplayImage 1 right.jpg"}},
                      RunCase{"rightThenWrongAtComplex",
                              Level::Complex,
                              [](GameFixture& f) {
                                  static_cast<WholeRun&>(f).answer("a");
                                  static_cast<WholeRun&>(f).answer("c");
                              },
                              10,
                              1,
                              1,
                              0,
                              {"DisplayImage 0 right.jpg", "DisplayImage 1 wrong.jpg"}},
                      RunCase{"twoWrongAtSimple",
                              Level::Simple,
                              [](GameFixture& f) {
                                  static_cast<WholeRun&>(f).answer("d");
                                  static_cast<WholeRun&>(f).answer("a");
                              },
                              -10,
                              0,
                              2,
                              0,
                              {"DisplayImage 0 wrong.jpg", "DisplayImage 1 wrong.jpg"}},
                      RunCase{"bothSkipped",
                              Level::Medium,
                              [](GameFixture& f) {
                                  static_cast<WholeRun&>(f).skip(MessageResult::Yes);
                                  static_cast<WholeRun&>(f).skip(MessageResult::Yes);
                              },
                              0,
                              0,
                              0,
                              2,
                              {"DisplayImage 0 notattempted.JPG", "DisplayImage 1 notattempted.JPG"}},
                      // The chosen option plays no part once Skip is confirmed.
                      RunCase{"optionThenSkipCountsAsSkipped",
                              Level::Medium,
                              [](GameFixture& f) {
                                  static_cast<WholeRun&>(f).choose("a");
                                  static_cast<WholeRun&>(f).skip(MessageResult::Yes);
                                  static_cast<WholeRun&>(f).answer("b");
                              },
                              10,
                              1,
                              0,
                              1,
                              {"DisplayImage 0 notattempted.JPG", "DisplayImage 1 right.jpg"}},
                      // The key is lower case and compared exactly.
                      RunCase{"letterDifferingInCaseIsWrong",
                              Level::Medium,
                              [](GameFixture& f) {
                                  static_cast<WholeRun&>(f).answer("A");
                                  static_cast<WholeRun&>(f).answer("b");
                              },
                              3,
                              1,
                              1,
                              0,
                              {"DisplayImage 0 wrong.jpg", "DisplayImage 1 right.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, startRunShowsTheFirstQuestionInOrder) {
    selectModule("m0", Level::Medium);
    view.clearLog();
    game.startRun();
    EXPECT_THAT(view.log,
                ElementsAre("Enable_ButtonNext", "Enable_ButtonQuit", "Hide_startFrame",
                            "TextHints " + std::string(hintFor("m0")), "display first 1 | 1 | 2 | 3 | 4",
                            "startTick", "ShowOptionButton", "LabelTime 01 : 00", "enable FrameOptions",
                            "show LabelQn", "tree off", "disableDiffoptionbutton"));
    EXPECT_EQ(game.moduleIndex, ModuleIndex{std::int16_t{0}});
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.questionSlot, 0);
}

TEST_F(GameFixture, orderOneZeroAsksSlotOneFirst) {
    random = orderOneZero();
    selectModule("m0", Level::Medium);
    view.clearLog();
    game.startRun();
    EXPECT_EQ(game.questionOrder[0], 1);
    EXPECT_EQ(game.questionOrder[1], 0);
    EXPECT_EQ(view.log[4], "display second 1 | 5 | 6 | 7 | 8");
    answer("b");
    EXPECT_EQ(view.log.back(), "clearOptionButton");
    EXPECT_EQ(view.log[view.log.size() - 3], "display first 1 | 1 | 2 | 3 | 4");
    EXPECT_EQ(game.score, 10);
}

// Test drivers answer right or wrong by the row the game shows, never by coordinates of their own.
TEST_F(GameFixture, rowOnScreenFollowsTheQuestionShown) {
    EXPECT_EQ(game.rowOnScreen(), nullptr);
    EXPECT_EQ(game.answerOnScreen(), "");
    random = orderOneZero();
    selectModule("m0", Level::Complex);
    game.startRun();
    EXPECT_EQ(game.rowOnScreen(), &bank.row(0, 2, 1));
    EXPECT_EQ(game.answerOnScreen(), "b");
    answer("b");
    EXPECT_EQ(game.rowOnScreen(), &bank.row(0, 2, 0));
    EXPECT_EQ(game.answerOnScreen(), "a");
}

TEST_F(GameFixture, pictureModuleShowsItsPictureByName) {
    selectModule("m11", Level::Medium);
    view.clearLog();
    game.startRun();
    EXPECT_EQ(view.log[4], "display picture DIQn1.jpg | 33 | 32 | 30 | 24");
    answer("d");
    EXPECT_EQ(game.score, 10);
}

// Next without an option, Skip answered No and Quit answered Cancel keep the question and let time run on.
TEST_F(GameFixture, refusedActionsChangeNothingAndRestartTheTick) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string message;
    };
    selectModule("m0", Level::Medium);
    game.startRun();
    const Case cases[] = {
        {"nextWithoutOption", [&] { game.submitAnswer(); }, "message OK: Please select an option."},
        {"skipAnsweredNo",
         [&] {
             view.answers.push_back(MessageResult::No);
             game.skipQuestion();
         },
         "message YesNo: Do you want to skip the question?"},
        {"quitAnsweredCancel",
         [&] {
             view.answers.push_back(MessageResult::Cancel);
             game.quitRun();
         },
         "message OKCancel: Do you really want to quit?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.clearLog();
        c.act();
        EXPECT_THAT(view.log, ElementsAre("stopTick", c.message, "startTick"));
        EXPECT_EQ(game.questionPosition, 0);
        EXPECT_EQ(game.score, 0);
        EXPECT_EQ(game.skippedCount, 0);
        EXPECT_TRUE(game.questionAttempted);
    }
}

TEST_F(GameFixture, confirmedQuitEndsTheRunWithoutResults) {
    selectModule("m0", Level::Medium);
    game.startRun();
    answer("a");
    view.answers.push_back(MessageResult::Ok);
    view.clearLog();
    game.quitRun();
    EXPECT_THAT(view.log, ElementsAre("stopTick", "message OKCancel: Do you really want to quit?",
                                      "LabelTime 01 : 00", "HideOptionButton", "LabelScore 0", "hide LabelQn",
                                      "hideProgressMarks01", "hide FrameImageQN", "Disable_ButtonQuit",
                                      "show FrameEnd", "enable pictureStart", "enableDiffoptionbutton"));
    EXPECT_EQ(game.questionPosition, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.rightCount, 1); // kept until the next run starts
    EXPECT_FALSE(view.tickRunning);
}

TEST_F(GameFixture, newGameReturnsToTheModulePage) {
    selectModule("m0", Level::Medium);
    game.startRun();
    answer("a");
    answer("b");
    view.clearLog();
    game.newGame();
    EXPECT_THAT(view.log,
                ElementsAre("LabelTime 01 : 00", "stopTick", "hide FrameEnd", "tree on", "HideOptionButton",
                            "hideProgressMarks01", "LabelScore 0", "hide LabelQn", "Disable_ButtonQuit",
                            "Disable_ButtonNext", "display_startFrame", "enable pictureStart",
                            "clearOptionButton", "enableDiffoptionbutton"));
    EXPECT_EQ(game.questionPosition, 0);
    EXPECT_EQ(game.rightCount, 2); // counts are reset by the next run
    game.startRun();
    EXPECT_EQ(game.rightCount, 0);
}

TEST_F(GameFixture, scoreValuesFollowTheSelectedLevel) {
    const struct {
        Level level;
        int right, wrong;
    } cases[] = {{Level::Simple, 10, -5}, {Level::Medium, 10, -7}, {Level::Complex, 20, -10}};
    for (const auto& c : cases) {
        view.level = c.level;
        game.setScoreValues();
        EXPECT_EQ(game.rightPoints, c.right);
        EXPECT_EQ(game.wrongPoints, c.wrong);
    }
}

TEST_F(GameFixture, getModuleTurnsTheSelectionIntoBankCoordinates) {
    game.questionOrder = {1, 0, 0, 0, 0, 0};
    view.selectedKey = "m7";
    view.level = Level::Medium;
    game.getModule();
    EXPECT_EQ(game.moduleIndex, ModuleIndex{std::int16_t{7}});
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.questionSlot, 1);

    view.selectedKey = "m26";
    view.level = Level::Simple;
    game.getModule();
    EXPECT_EQ(game.moduleIndex, ModuleIndex{std::string("m26")});
    EXPECT_EQ(game.levelIndex, 0);

    // The root still recomputes level and slot before it shows the start frame.
    view.selectedKey = "root";
    view.level = Level::Complex;
    view.clearLog();
    game.getModule();
    EXPECT_EQ(game.moduleIndex, ModuleIndex{std::string("root")});
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_THAT(view.log, ElementsAre("TextHints Please Select a module first", "display_startFrame"));
}

TEST_F(GameFixture, chooseAnswerRecordsTheLetterAndEnablesNext) {
    view.clearLog();
    game.chooseAnswer("c");
    EXPECT_EQ(game.chosenAnswer, "c");
    EXPECT_THAT(view.log, ElementsAre("ButtonNext on"));
}

// Every box of a run is shown with the countdown stopped.
TEST_F(GameFixture, noMessageIsShownWhileTheTickRuns) {
    selectModule("m0", Level::Medium);
    game.startRun();
    game.submitAnswer();
    skip(MessageResult::No);
    answer("a");
    skip(MessageResult::Yes);
    for (const auto& line : view.log) {
        EXPECT_EQ(line.find("while ticking"), std::string::npos) << line;
    }
}
