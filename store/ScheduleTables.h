#pragma once

#include "ScheduleRecords.h"

#include <SQLiteCpp/Database.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The deck's schedule, its review log and the settings in the records' file. Each change is one
// transaction; rows that hold values out of range are left out of what is read, and counted into
// `leftOut` where the caller tells the player.
namespace ScheduleTables {

std::vector<CardScheduleRecord> cardSchedules(SQLite::Database& db, std::size_t& leftOut);
void recordReview(SQLite::Database& db, const CardScheduleRecord& after, const ReviewRecord& review);
void reviews(SQLite::Database& db, const std::function<void(const ReviewRecord&)>& review);
// Removes the schedules of own cards: of `id`, or of every own card when `id` is 0.
void removeOwnSchedules(SQLite::Database& db, std::int64_t id);

std::map<std::string, std::string> settings(SQLite::Database& db, std::size_t& leftOut);
void setSetting(SQLite::Database& db, const std::string& key, const std::string& value);

} // namespace ScheduleTables
