#pragma once

#include "HighScores.h"

#include <SQLiteCpp/Statement.h>

#include <optional>

// Values read back from the records' file, checked before the game sees them: a file may have been
// written by anything, and a number beyond its type would be shown wrapped.
namespace StoredValues {

// The columns a best run is read from, in the order bestRun() takes them.
extern const char* const bestRunColumns;

// The best run in the statement's current row, or nothing where a value is out of its type's range
// or beyond what the run's questions can give.
std::optional<HighScore> bestRun(SQLite::Statement& row);

// True where `value` lies within [low, high].
bool within(std::int64_t value, std::int64_t low, std::int64_t high);

// Binds the own cards' text limits as the parameters ?1 (word), ?2 (meaning) and ?3 (example).
void bindCardLimits(SQLite::Statement& statement);

} // namespace StoredValues
