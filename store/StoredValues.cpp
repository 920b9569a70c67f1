/*
 * Checks stored rows against the ranges of the program's types and the game's rules before turning
 * them into values, and supplies column lists and bind values that readers share. A failed check
 * gives std::nullopt rather than an exception. The order of bestRunColumns matches bestRun's
 * indexes: columns 0 to 7 are integers and column 8 is the date.
 */
#include "StoredValues.h"

#include "Level.h"
#include "OwnCardLimits.h"

#include <SQLiteCpp/Column.h>

#include <array>
#include <limits>

namespace StoredValues {

namespace {

constexpr std::int64_t int16Max = std::numeric_limits<std::int16_t>::max();
// "YYYY-MM-DD", or empty where unknown.
constexpr std::size_t dateLength = 10;

} // namespace

const char* const bestRunColumns =
    "module, level, score, right_answers, wrong_answers, skipped, runs, run_length, best_date";

// Inclusive at both ends.
bool within(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

std::optional<HighScore> bestRun(SQLite::Statement& row) {
    // All eight numbers are read as int64, so values too large for the narrower fields are caught
    // before any cast.
    std::array<std::int64_t, 8> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = row.getColumn(static_cast<int>(i)).getInt64();
    }
    const auto [module, level, score, right, wrong, skipped, runs, length] = v;
    const std::string date = row.getColumn(8).getString();
    // Level is limited to 0 to 2 before the cast to Level below. The right, wrong and skipped
    // counts together may not exceed the run length.
    if (!within(module, 0, int16Max) || !within(level, 0, 2) || !within(length, 1, int16Max) ||
        !within(right, 0, length) || !within(wrong, 0, length) || !within(skipped, 0, length) ||
        right + wrong + skipped > length || !within(runs, 1, std::numeric_limits<int>::max()) ||
        date.size() > dateLength) {
        return std::nullopt;
    }
    const auto playedAt = static_cast<Level>(level);
    // The score must lie between all wrong and all right answers at the run's level. For a run of
    // length 10, that is between 10 times the level's wrong points and 10 times its right points,
    // and it must also fit int16.
    if (!within(score, levelWrongPoints(playedAt) * length, levelRightPoints(playedAt) * length) ||
        !within(score, std::numeric_limits<std::int16_t>::min(), int16Max)) {
        return std::nullopt;
    }
    HighScore best{static_cast<std::int16_t>(module),
                   static_cast<std::int16_t>(level),
                   static_cast<std::int16_t>(score),
                   static_cast<std::int16_t>(right),
                   static_cast<std::int16_t>(wrong),
                   static_cast<std::int16_t>(skipped),
                   static_cast<int>(runs),
                   date};
    best.runLength = static_cast<std::int16_t>(length);
    return best;
}

// Binds ?1, ?2 and ?3 to the word, meaning and example limits, so the statement must use those
// placeholders in that order.
void bindCardLimits(SQLite::Statement& statement) {
    statement.bind(1, static_cast<std::int64_t>(OwnCardLimits::word));
    statement.bind(2, static_cast<std::int64_t>(OwnCardLimits::meaning));
    statement.bind(3, static_cast<std::int64_t>(OwnCardLimits::example));
}

} // namespace StoredValues
