#pragma once

#include "GameView.h"
#include "PlayerRecords.h"
#include "QuestionBank.h"
#include "RandomSource.h"
#include "RunDraw.h"
#include "RunKeeper.h"
#include "RunState.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The rules of a run: questions of the selected module, made fresh or drawn from the bank in a new
// order, the Test node's mixed test, or a practise run of chosen modules; each answer scored by the level's
// points, within 30 seconds a question. The game keeps its RunState, changes it only in the operations below
// and has the window draw it after each change.
class QuizGame {
public:
    static constexpr const char* noTimeLimitText = "No limit";

    // The day a run is recorded under, as YYYY-MM-DD.
    using Today = RunKeeper::Today;
    using Now = RunKeeper::Now;

    // Every finished run goes to `records`, dated by `today`, and every question of every run as it is
    // answered, its seconds measured by `now`.
    QuizGame(GameView& view, const QuestionBank& bank, RandomSource& random, PlayerRecords& records,
             Today today = localDate, Now now = std::chrono::system_clock::now);
    QuizGame(const QuizGame&) = delete;
    QuizGame& operator=(const QuizGame&) = delete;

    const RunState& state() const { return state_; }

    // The window's load step: no module chosen, no run, score 0 and the full minute.
    void Form_Load();

    // The selected level's points.
    void setScoreValues();
    // Draws the order of the run's questions from the bank slots lower - 1 to upper - 1.
    void Random(std::int32_t lower, std::int32_t upper);
    // The bank slots of the run's questions in the order it asks them, as Random drew them.
    const std::vector<std::int16_t>& questionOrder() const { return questionOrder_; }
    // The selected node's module and the selected level.
    void getModule();
    // Shows the question on screen and starts the tick of a timed run.
    void display();

    // Takes effect from the next run and is kept for the next start; at least 1, at most the longest run.
    void setQuestionsPerRun(int count);
    int questionsPerRun() const { return questionsPerRun_; }
    // The questions the selection's next run asks: the chosen length, fewer where a module's bank runs
    // out, the mixed test's own count on the Test node.
    int nextRunLength() const;
    int secondsForNextRun() const;

    void startRun();
    // After a run has ended, however it ended: a run of its questions marked wrong, skipped or not
    // reached, at the same level. Its answers are kept as any run's; its score is no best run.
    void startRetry();
    // Outside a run: a run of the chosen length that draws from `modules` in turn (the weakest ones the
    // progress window lists), at the selected level and on the clock of a module's run. Kept as a run
    // of no module, so that it makes no best run, while each answer counts for its own module.
    void startPractise(const std::vector<std::int16_t>& modules);
    // The option (0 to 3) the player selected for the question on screen.
    void chooseAnswer(int option);
    void submitAnswer();
    void skipQuestion();
    void quitRun();
    void newGame();
    void nextQuestion();

    void InitTimer();
    void Timer1_Timer();

    static std::string resultsText(std::int16_t score, std::int16_t right, std::int16_t wrong,
                                   std::int16_t skipped);
    static std::string timeText(std::int16_t minutes, std::int16_t seconds);
    // The countdown's text for a number of seconds left: minutes and seconds, two digits each at least.
    static std::string timeText(int secondsLeft);
    // Today in the local time zone.
    static std::string localDate();

private:
    // Plays the questions already in the state from the first, with the counts and the minute afresh.
    void beginRun();
    void timeUp();
    void startTickIfTimed();
    void showRightAnswer(const Question& question);
    void recordRun();
    // The run's questions of the selected module.
    std::vector<Question> drawQuestions();
    // The mixed test's lines per subject after a blank line; nothing after a module's run.
    std::string subjectResults() const;
    void draw() { view_.showState(state_); }

    GameView& view_;
    const QuestionBank& bank_;
    RandomSource& random_;
    PlayerRecords& records_;
    Today today_;
    RunKeeper keeper_;
    RunState state_;
    std::vector<std::int16_t> questionOrder_; // bank slots in the order the run asks them
    RunDraw draw_;
    int questionsPerRun_ = RunState::defaultQuestionCount;
};
