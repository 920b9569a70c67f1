/*
 * Writes a run to PlayerRecords in an open, keep, close sequence: open stores the run and holds
 * its id, keep and close add answer rows under that id, and close drops the id so later calls
 * record nothing until the next open.
 */
#include "RunKeeper.h"

#include <algorithm>
#include <utility>

namespace {

std::int64_t epochSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// NotReached, and any mark not listed, leaves the switch for the final return.
AnswerMark answerMark(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return AnswerMark::Right;
    case Mark::Wrong:
        return AnswerMark::Wrong;
    case Mark::Skipped:
        return AnswerMark::Skipped;
    case Mark::NotReached:
        break;
    }
    return AnswerMark::NotReached;
}

} // namespace

RunKeeper::RunKeeper(PlayerRecords& records, Today today, Now now)
    : records_(records), today_(std::move(today)), now_(std::move(now)) {}

void RunKeeper::open(const RunState& state) {
    // The first question's seconds count from the run's start; later ones from questionShown.
    shownAt_ = now_();
    RunRecord run;
    run.startedAt = epochSeconds(shownAt_);
    run.day = today_();
    mixed_ = state.mixedRun();
    // A run with no module that is not a mixed run is stored under module 0.
    run.module = mixed_ ? RunRecord::mixedTest : state.module.value_or(0);
    run.level = static_cast<std::int16_t>(state.level);
    run.length = static_cast<std::int16_t>(state.questions.size());
    runId_ = records_.openRun(run);
}

double RunKeeper::keep(const RunState& state, std::size_t position) {
    // A clock set back while the question was shown gives no time rather than a negative one.
    const std::chrono::duration<double> spent = now_() - shownAt_;
    const double seconds = std::max(0.0, spent.count());
    keepAs(state, position, answerMark(state.marks[position]), seconds);
    return seconds;
}

void RunKeeper::close(const RunState& state, RunEnd end) {
    if (!runId_) {
        return;
    }
    // The question on screen and every one after it are stored as not reached with 0 seconds,
    // whatever their marks in the state.
    for (std::size_t at = state.position; at < state.questions.size(); ++at) {
        keepAs(state, at, AnswerMark::NotReached, 0);
    }
    records_.closeRun(*runId_, end);
    runId_.reset();
}

void RunKeeper::keepAs(const RunState& state, std::size_t position, AnswerMark mark, double seconds) {
    if (!runId_) {
        return;
    }
    AnswerRecord answer;
    answer.runId = *runId_;
    answer.position = static_cast<std::int16_t>(position);
    answer.answeredAt = epochSeconds(now_());
    answer.day = today_();
    answer.question = state.questions[position].id.text();
    // Only a mixed run's answers carry the question's own module; the others go by the run's.
    if (mixed_) {
        answer.module = state.questions[position].id.module;
    }
    // A question left with noChoice keeps answer.chosen empty.
    if (const int chosen = state.chosen[position]; chosen != RunState::noChoice) {
        answer.chosen = static_cast<std::int8_t>(chosen);
    }
    answer.mark = mark;
    answer.seconds = seconds;
    records_.recordAnswer(answer);
}
