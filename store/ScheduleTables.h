#pragma once

#include "schedule/CardKey.h"
#include "schedule/CardSchedule.h"
#include "schedule/ReviewLogEntry.h"

#include <SQLiteCpp/Database.h>

#include <functional>
#include <map>
#include <string>

// The deck's schedule, its review log and the settings in the records' file. Each change is one
// transaction; rows that hold values out of range are left out of what is read, and counted into
// `leftOut` where the caller tells the player.
namespace ScheduleTables {

std::map<CardKey, CardSchedule> cardSchedules(SQLite::Database& db, std::size_t& leftOut);
void keepReview(SQLite::Database& db, const CardKey& card, const CardSchedule& schedule,
                const ReviewLogEntry& entry);
void reviews(SQLite::Database& db, const std::function<void(const ReviewLogEntry&)>& entry);
// Within the caller's transaction: the schedule of own card `word` moves to `newWord`, or goes when
// `newWord` is empty.
void moveOwnSchedule(SQLite::Database& db, const std::string& word, const std::string& newWord);
// Within the caller's transaction: the schedules of every own card go.
void removeOwnSchedules(SQLite::Database& db);

std::map<std::string, std::string> settings(SQLite::Database& db, std::size_t& leftOut);
void setSetting(SQLite::Database& db, const std::string& key, const std::string& value);

} // namespace ScheduleTables
