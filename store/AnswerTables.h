#pragma once

#include "RunRecords.h"

#include <SQLiteCpp/Database.h>

#include <functional>
#include <vector>

// The runs and their answers in the records' file. Each change is one transaction; rows that hold
// values out of range are left out of what is read.
namespace AnswerTables {

std::int64_t openRun(SQLite::Database& db, const RunRecord& run);
// Nothing is kept for a run the file does not hold.
void recordAnswer(SQLite::Database& db, const AnswerRecord& answer);
void closeRun(SQLite::Database& db, std::int64_t runId, RunEnd end);

std::vector<ModuleProgress> progressByModule(SQLite::Database& db);
std::vector<DayProgress> progressByDay(SQLite::Database& db, const std::string& firstDay);
void history(SQLite::Database& db, const std::function<void(const HistoryRow&)>& row);

} // namespace AnswerTables
