#pragma once

#include "RunState.h"

#include <cstddef>
#include <string>
#include <vector>

// What the review after a run says of it, and which of its questions a retry asks again.
namespace RunSummary {

// The positions of the questions marked wrong, skipped or not reached, in the order the run asked them.
std::vector<std::size_t> mistakes(const RunState& state);

// How the question at `position` went and the seconds it was on screen: "Wrong, 12 seconds",
// "Skipped after 1 second", "Not reached".
std::string outcomeText(const RunState& state, std::size_t position);

// The run's questions counted by their marks: "2 right, 1 wrong, 1 skipped, 1 not reached"; a retry
// says that its score is not kept.
std::string countsText(const RunState& state);

} // namespace RunSummary
