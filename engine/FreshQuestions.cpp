/*
 * Builds a run of count generated questions, preferring those whose hash is absent from the module
 * and level's sorted list of shown hashes. Each round regenerates with a seed mixed from runSeed
 * and the round number. A question already taken this run is dropped, and one shown before is held
 * back. Held-back questions fill any gap in the order they were generated, and every question
 * returned joins the list.
 */
#include "FreshQuestions.h"

#include "PracticeRandom.h"
#include "QuestionGenerator.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>

namespace {

// Rounds of new seeds before a run takes questions shown before; they bound the time a long run of a
// small module and level takes to make.
constexpr int rounds = 8;
constexpr std::size_t remembered = 5000;

} // namespace

std::vector<Question> FreshQuestions::run(int module, Level level, std::uint64_t runSeed, int count) {
    std::vector<std::size_t>& shown = shown_[{module, level}];
    // Past 5000 hashes the whole list is forgotten at once.
    if (shown.size() > remembered) {
        shown.clear();
    }
    std::vector<Question> fresh;
    std::vector<Question> repeats;
    std::unordered_set<std::size_t> inRun;
    for (int round = 0; round < rounds && static_cast<int>(fresh.size()) < count; ++round) {
        for (Question& question :
             generateRun(module, level, mixSeed(runSeed, static_cast<std::uint64_t>(round)), count)) {
            const std::size_t seen = std::hash<std::string>{}(shownQuestion(question));
            if (!inRun.insert(seen).second) {
                continue;
            }
            if (!std::binary_search(shown.begin(), shown.end(), seen)) {
                fresh.push_back(std::move(question));
            } else {
                repeats.push_back(std::move(question));
            }
            if (static_cast<int>(fresh.size()) == count) {
                break;
            }
        }
    }
    // If all rounds together found fewer than count distinct questions, the run comes back
    // shorter.
    for (std::size_t i = 0; static_cast<int>(fresh.size()) < count && i < repeats.size(); ++i) {
        fresh.push_back(std::move(repeats[i]));
    }
    for (const Question& question : fresh) {
        const std::size_t seen = std::hash<std::string>{}(shownQuestion(question));
        const auto at = std::lower_bound(shown.begin(), shown.end(), seen);
        if (at == shown.end() || *at != seen) {
            shown.insert(at, seen);
        }
    }
    return fresh;
}
