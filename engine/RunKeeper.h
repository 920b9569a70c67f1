#pragma once

#include "PlayerRecords.h"
#include "RunState.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Keeps each run in the records as it goes: the run when it starts, each question as soon as it is
// answered or skipped, and at its end the questions not reached and how it ended. A run cut short
// by the program stopping keeps what was answered by then.
class RunKeeper {
public:
    // The player's day, as YYYY-MM-DD.
    using Today = std::function<std::string()>;
    // The time of day the seconds of a question are measured by.
    using Now = std::function<std::chrono::system_clock::time_point()>;

    RunKeeper(PlayerRecords& records, Today today, Now now);

    // Opens the record of the run that `state` has just started.
    void open(const RunState& state);
    // The question on screen starts counting its seconds.
    void questionShown() { shownAt_ = now_(); }
    // Keeps the question at `position`, just marked right, wrong or skipped; returns the seconds it
    // was on screen.
    double keep(const RunState& state, std::size_t position);
    // Keeps the question on screen and the ones after it as not reached, and closes the run.
    void close(const RunState& state, RunEnd end);

private:
    void keepAs(const RunState& state, std::size_t position, AnswerMark mark, double seconds);

    PlayerRecords& records_;
    Today today_;
    Now now_;
    std::optional<std::int64_t> runId_; // the open run's
    bool mixed_ = false;                // its answers name their own modules
    std::chrono::system_clock::time_point shownAt_;
};
