#pragma once

#include "GameView.h"
#include "PlayerRecords.h"
#include "QuestionBank.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

// The selected node's module number, or its key as text when it has none.
using ModuleIndex = std::variant<std::string, std::int16_t>;

// The one record of the game's state and the rules of a run: two questions of the selected module,
// scored by the level's points, within one minute. Every visible effect goes through GameView.
class QuizGame {
public:
    static constexpr std::int16_t questionsPerRun = 2;
    static constexpr const char* noTimeLimitText = "No limit";

    // The day a run is recorded under, as YYYY-MM-DD.
    using Today = std::function<std::string()>;

    // Every finished run goes to `records`, dated by `today`.
    QuizGame(GameView& view, const QuestionBank& bank, RandomSource& random, PlayerRecords& records,
             Today today = localDate);
    QuizGame(const QuizGame&) = delete;
    QuizGame& operator=(const QuizGame&) = delete;

    // The record. Public so that the window's load step and the tests can read it.
    ModuleIndex moduleIndex;
    std::int16_t levelIndex = 0;
    std::int16_t questionSlot = 0;
    std::array<std::int16_t, 6> questionOrder{};
    std::int16_t questionPosition = 0;
    std::int16_t score = 0;
    std::string chosenAnswer;
    bool questionAttempted = true;
    std::int16_t rightCount = 0;
    std::int16_t wrongCount = 0;
    std::int16_t skippedCount = 0;
    std::int16_t rightPoints = 0;
    std::int16_t wrongPoints = 0;
    std::int16_t countdownMinutes = 0;
    std::int16_t countdownSeconds = 0;

    // The window's load step: no module chosen, position 0, score 0 shown, full time shown.
    void Form_Load();

    void setScoreValues();
    void Random(std::int32_t lower, std::int32_t upper);
    void getModule();
    void display();

    void startRun();
    void chooseAnswer(const std::string& letter);
    void submitAnswer();
    void skipQuestion();
    void quitRun();
    void newGame();
    void nextQuestion();

    void InitTimer();
    void Timer1_Timer();

    // False while a run started with the time constraint unticked goes on.
    bool timedRun() const { return timedRun_; }

    // The bank row of the question on screen (after a run, of the last one shown); nullptr while no
    // quiz module is chosen.
    const QuestionRow* rowOnScreen() const;
    // That row's answer letter; empty without a row.
    std::string_view answerOnScreen() const;

    static std::string resultsText(std::int16_t score, std::int16_t right, std::int16_t wrong,
                                   std::int16_t skipped);
    static std::string timeText(std::int16_t minutes, std::int16_t seconds);
    // Today in the local time zone.
    static std::string localDate();

private:
    void timeUp();
    void showScore();
    void startTickIfTimed();
    void showRightAnswer();
    void recordRun();
    // The row of the question just answered: there is one whenever an answer is recorded.
    const QuestionRow& answeredRow() const;

    GameView& view_;
    const QuestionBank& bank_;
    RandomSource& random_;
    PlayerRecords& records_;
    Today today_;
    bool timedRun_ = true;
};
