#pragma once

#include <cstdint>
#include <filesystem>

// The records' file of a long-standing player, written straight into SQLite in one transaction:
// 100,000 answers in runs of 10 over the year up to `lastAnswerAt`, and 5,000 scheduled cards.
namespace SeedAnswers {

inline constexpr int answers = 100000;
inline constexpr int runLength = 10;
inline constexpr int cards = 5000;
// 9 June 2026, noon UTC.
inline constexpr std::int64_t lastAnswerAt = 1781006400;

void seed(const std::filesystem::path& folder);

} // namespace SeedAnswers
