#pragma once

#include "Level.h"
#include "Question.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where a run stands. Answered is the pause after an answer: its mark and the score are on screen,
// and a box may name the right option or give the results before the run goes on or ends.
enum class Phase : std::uint8_t { NoRun, QuestionShown, Answered, Ended, TimedOut, Quit };

// The outcome of one question of a run.
enum class Mark : std::uint8_t { NotReached, Right, Wrong, Skipped };

// Everything the game knows of the selection and of the run, as the window draws it. Only QuizGame
// changes it.
struct RunState {
    static constexpr int defaultQuestionCount = 2;
    // The lengths a player chooses from; a run of two is the game's first.
    static constexpr std::array<int, 5> runLengthChoices{2, 5, 10, 20, 50};
    static constexpr int longestRun = runLengthChoices.back();
    // A run's time grows with its length at the pace of the run of two.
    static constexpr int secondsPerQuestion = 30;
    static constexpr int secondsFor(int questions) { return questions * secondsPerQuestion; }
    static constexpr int secondsPerRun = defaultQuestionCount * secondsPerQuestion;
    static constexpr int noChoice = -1;

    Phase phase = Phase::NoRun;

    // The selection the next run is played from: the quiz module's bank number (none for any other
    // node), the level and that level's points.
    std::optional<std::int16_t> module;
    Level level = Level::Medium;
    std::int16_t rightPoints = 0;
    std::int16_t wrongPoints = 0;

    // How many questions the next run asks: the chosen length, or fewer where a module's bank runs out.
    int questionCount = defaultQuestionCount;
    // The Test node's mixed test rather than a module's run; its questions span the quiz modules.
    bool mixedTest = false;
    // The modules a practise run draws from, weakest first; empty for any other run.
    std::vector<std::int16_t> practised;
    // The questions of the run, copied when it starts; later ones need no bank.
    std::vector<Question> questions;
    // The question on screen; questions.size() once the last one is answered.
    std::size_t position = 0;
    std::vector<Mark> marks;
    std::vector<int> chosen; // per question: the option answered with, noChoice when none
    // Per question: the seconds it was on screen, as the countdown's ticks in a timed run and by the
    // clock in an untimed one.
    std::vector<int> secondsSpent;
    int choice = noChoice; // the option selected for the question on screen

    std::int16_t score = 0;
    std::int16_t rightCount = 0;
    std::int16_t wrongCount = 0;
    std::int16_t skippedCount = 0;

    int secondsLeft = secondsPerRun;
    int secondsAllowed = secondsPerRun; // the whole time of the run, or of the next one between runs
    bool timed = true;                  // read from the window when the run starts, kept for the whole run
    // The run replays the mistakes of the run before: its answers are kept, its score is not a best run.
    bool retry = false;

    // The run's questions span modules: the Test node's test or a practise run.
    bool mixedRun() const { return mixedTest || !practised.empty(); }
    // A question is on screen waiting for an answer, or its answer is being shown.
    bool inRun() const { return phase == Phase::QuestionShown || phase == Phase::Answered; }
    // The question on screen, or nullptr.
    const Question* current() const { return position < questions.size() ? &questions[position] : nullptr; }
};
