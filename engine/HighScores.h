#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The best run of one module, level and run length.
struct HighScore {
    std::int16_t module = 0;
    std::int16_t level = 0;
    std::int16_t score = 0;
    std::int16_t right = 0;
    std::int16_t wrong = 0;
    std::int16_t skipped = 0;
    int runs = 0;               // runs played at this module and level
    std::string date;           // the best run's day, as YYYY-MM-DD; empty where unknown
    std::int16_t runLength = 2; // questions in the run
};

// The best runs of each module and level, and the rule that keeps them.
class HighScores {
public:
    HighScores() = default;
    // Entries kept earlier, in the order of entries().
    explicit HighScores(std::vector<HighScore> entries) : entries_(std::move(entries)) {}

    // Keeps the run if it beats the best score of its module, level and run length so far; an equal
    // score keeps the earlier run.
    void record(const HighScore& run);
    // By module, then level, then run length.
    const std::vector<HighScore>& entries() const { return entries_; }

private:
    std::vector<HighScore> entries_;
};
