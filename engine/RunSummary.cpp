/*
 * Turns a finished RunState into the review's text: the positions a retry asks again, one line per
 * question giving its mark and seconds, and the counts of each mark. All three only read the
 * state's parallel vectors. A position past the end of marks or secondsSpent reads as not reached,
 * with zero seconds.
 */
#include "RunSummary.h"

#include <algorithm>

namespace {

std::string secondsText(int seconds) {
    // One second is singular and every other count plural: 1 gives "1 second", while 0 and 2 give
    // "0 seconds" and "2 seconds".
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

} // namespace

namespace RunSummary {

std::vector<std::size_t> mistakes(const RunState& state) {
    std::vector<std::size_t> positions;
    // The loop is bounded by both vectors, so each position returned indexes a question; a mark
    // with no question behind it is passed over.
    for (std::size_t at = 0; at < state.marks.size() && at < state.questions.size(); ++at) {
        // Wrong, skipped and not reached all count as mistakes, so a retry also asks the questions
        // a timed-out or quit run never got to.
        if (state.marks[at] != Mark::Right) {
            positions.push_back(at);
        }
    }
    return positions;
}

std::string outcomeText(const RunState& state, std::size_t position) {
    const Mark mark = position < state.marks.size() ? state.marks[position] : Mark::NotReached;
    const int seconds = position < state.secondsSpent.size() ? state.secondsSpent[position] : 0;
    switch (mark) {
    case Mark::Right:
        return "Right, " + secondsText(seconds);
    case Mark::Wrong:
        return "Wrong, " + secondsText(seconds);
    case Mark::Skipped:
        return "Skipped after " + secondsText(seconds);
    case Mark::NotReached:
        break;
    }
    // The question on screen when the run was cut short had time spent on it, and no answer.
    return seconds > 0 ? "Not reached, " + secondsText(seconds) + " on it" : "Not reached";
}

std::string countsText(const RunState& state) {
    const auto count = [&state](Mark mark) {
        // These counts run over every mark, with no bound by questions; marks {Right, Wrong,
        // NotReached} give "1 right, 1 wrong, 0 skipped, 1 not reached".
        return std::to_string(std::count(state.marks.begin(), state.marks.end(), mark));
    };
    std::string text = count(Mark::Right) + " right, " + count(Mark::Wrong) + " wrong, " +
                       count(Mark::Skipped) + " skipped, " + count(Mark::NotReached) + " not reached";
    if (state.retry) {
        text += ". A retry of mistakes: its score is not kept in High Scores";
    }
    return text;
}

} // namespace RunSummary
