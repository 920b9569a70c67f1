#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// How a run ended. A run stays Open while it goes on, and for good where the program stopped in its
// middle; what was answered by then is kept all the same.
enum class RunEnd : std::int8_t { Open = 0, Finished = 1, TimeUp = 2, Quit = 3 };

// What became of one question of a run.
enum class AnswerMark : std::int8_t { Right = 0, Wrong = 1, Skipped = 2, NotReached = 3 };

// One run as it is kept.
struct RunRecord {
    std::int64_t id = 0;        // given by PlayerRecords::openRun
    std::int64_t startedAt = 0; // seconds since the epoch
    std::string day;            // the player's day when it started, as YYYY-MM-DD
    // The module played; a run whose questions span modules (the Test node's test, a practise run)
    // keeps mixedTest, and each of its answers names its own module.
    static constexpr std::int16_t mixedTest = -1;
    std::int16_t module = 0;
    std::int16_t level = 0;
    std::int16_t length = 0; // questions in the run
    RunEnd end = RunEnd::Open;
};

// One question of a run, answered, skipped or not reached.
struct AnswerRecord {
    AnswerRecord() = default;
    // Every field but `module`, in their order: an answer of a run of one module.
    AnswerRecord(std::int64_t runId, std::int16_t position, std::int64_t answeredAt, std::string day,
                 std::string question, std::optional<std::int8_t> chosen, AnswerMark mark, double seconds)
        : runId(runId), position(position), answeredAt(answeredAt), day(std::move(day)),
          question(std::move(question)), chosen(chosen), mark(mark), seconds(seconds) {}

    std::int64_t runId = 0;
    std::int16_t position = 0;         // 0 for the run's first question
    std::int64_t answeredAt = 0;       // seconds since the epoch
    std::string day;                   // the player's day, as YYYY-MM-DD
    std::string question;              // QuestionId::text()
    std::optional<std::int8_t> chosen; // 0 to 3 for options A to D; none when skipped or not reached
    AnswerMark mark = AnswerMark::NotReached;
    double seconds = 0; // spent on the question
    // The question's module where the run spans modules; none: the run's.
    std::optional<std::int16_t> module;
};

// An answer with the run it belongs to: one row of the history.
struct HistoryRow {
    RunRecord run;
    AnswerRecord answer;
};

// The answers kept for one module and level, or one day.
struct AnswerTotals {
    std::int64_t answered = 0; // right or wrong
    std::int64_t right = 0;
    std::int64_t skipped = 0;
    std::int64_t notReached = 0;
    double meanSeconds = 0; // over the answered ones
};

struct ModuleProgress {
    std::int16_t module = 0;
    std::int16_t level = 0;
    AnswerTotals totals;
};

struct DayProgress {
    std::string day; // YYYY-MM-DD
    AnswerTotals totals;
};
