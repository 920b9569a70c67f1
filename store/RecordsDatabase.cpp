#include "RecordsDatabase.h"

#include "AnswerTables.h"
#include "HighScores.h"
#include "OwnCardTables.h"
#include "RecordsFiles.h"
#include "RecordsMigration.h"
#include "ScheduleTables.h"
#include "StoredValues.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <optional>
#include <string>

namespace {

constexpr int busyTimeoutMs = 2000;
constexpr int pageCacheKiB = 256;

// After each commit to the log: a file taken from under the program (its folder removed or
// renamed) would go on taking every change through the open log, unseen, so a write fails then as
// it does with the rollback journal, which cannot be made beside a file that has gone.
int refuseMovedFile(void*, sqlite3* db, const char* schema, int) {
    int moved = 0;
    if (sqlite3_file_control(db, schema, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
        return SQLITE_READONLY_DBMOVED;
    }
    return SQLITE_OK;
}

std::string selectBestRuns() {
    return std::string("SELECT ") + StoredValues::bestRunColumns + " FROM best_runs";
}

} // namespace

void RecordsDatabase::create(const std::filesystem::path& file, const Migrations& migrations) {
    std::filesystem::path building = file;
    building += ".new";
    // What a start killed while building left behind was never in use.
    std::filesystem::remove(building);
    std::filesystem::remove(std::filesystem::path(building) += "-journal");
    try {
        SQLite::Database db(building.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
        SQLite::Transaction transaction(db);
        db.exec(firstVersionSchema);
        db.exec("PRAGMA application_id = " + std::to_string(applicationId));
        db.exec("PRAGMA user_version = 1");
        transaction.commit();
        // A new file takes the same steps as an old one, so that both have the same tables.
        migrate(db, 1, migrations);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(building, ignored);
        std::filesystem::remove(std::filesystem::path(building) += "-journal", ignored);
        throw;
    }
    std::error_code error;
    RecordsFiles::renameNoReplace(building, file, error);
    if (error) {
        std::filesystem::remove(building);
        throw std::filesystem::filesystem_error("cannot put the new records in place", building, file, error);
    }
}

RecordsDatabase::RecordsDatabase(const std::filesystem::path& file)
    : db_(file.string(), SQLite::OPEN_READWRITE, busyTimeoutMs) {
    // SQLite keeps up to 2 MiB of pages by default, all of them filled by the start's check of a long
    // history; the file's pages stay in the system's cache anyway, so a few hundred KiB serve as well.
    db_.exec("PRAGMA cache_size = -" + std::to_string(pageCacheKiB));
}

RecordsDatabase::~RecordsDatabase() {
    // A file at rest has no log, so that it opens as before in a read-only folder or another program;
    // where that cannot be done now, the log stays and SQLite reads it at the next opening.
    try {
        db_.setBusyTimeout(0);
        db_.exec("PRAGMA journal_mode = DELETE");
    } catch (const std::exception&) {
    }
}

void RecordsDatabase::keepChangesInLog() {
    if (db_.execAndGet("PRAGMA journal_mode = WAL").getString() != "wal") {
        return;
    }
    db_.exec("PRAGMA synchronous = NORMAL");
    sqlite3_wal_hook(db_.getHandle(), refuseMovedFile, nullptr);
}

int RecordsDatabase::pragmaNumber(const char* name) {
    return db_.execAndGet(std::string("PRAGMA ") + name).getInt();
}

int RecordsDatabase::fileApplicationId() {
    return pragmaNumber("application_id");
}

int RecordsDatabase::fileVersion() {
    return pragmaNumber("user_version");
}

bool RecordsDatabase::intact() {
    SQLite::Statement check(db_, "PRAGMA quick_check");
    return check.executeStep() && check.getColumn(0).getString() == "ok" && !check.executeStep();
}

void RecordsDatabase::checkWritable() {
    SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
    db_.exec("PRAGMA user_version = " + std::to_string(fileVersion()));
    transaction.commit();
}

void RecordsDatabase::migrateFrom(int version, const Migrations& migrations) {
    migrate(db_, version, migrations);
}

std::vector<HighScore> RecordsDatabase::bestRuns() const {
    std::size_t leftOut = 0;
    return bestRuns(leftOut);
}

std::vector<HighScore> RecordsDatabase::bestRuns(std::size_t& leftOut) const {
    SQLite::Statement rows(db_, selectBestRuns() + " ORDER BY module, level, run_length");
    std::vector<HighScore> runs;
    while (rows.executeStep()) {
        if (std::optional<HighScore> best = StoredValues::bestRun(rows)) {
            runs.push_back(std::move(*best));
        } else {
            ++leftOut;
        }
    }
    return runs;
}

void RecordsDatabase::recordRun(const HighScore& run) {
    SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
    // The rule of what is kept is HighScores' own, applied to the one row it touches.
    SQLite::Statement existing(db_, selectBestRuns() + " WHERE module = ? AND level = ? AND run_length = ?");
    existing.bind(1, run.module);
    existing.bind(2, run.level);
    existing.bind(3, run.runLength);
    HighScores scores;
    // A row out of range was never shown; the new run takes its place.
    if (existing.executeStep()) {
        if (std::optional<HighScore> best = StoredValues::bestRun(existing)) {
            scores = HighScores({std::move(*best)});
        }
    }
    scores.record(run);
    const HighScore& best = scores.entries().front();
    SQLite::Statement write(db_, "INSERT OR REPLACE INTO best_runs (module, level, score, right_answers, "
                                 "wrong_answers, skipped, runs, best_date, run_length) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    write.bind(1, best.module);
    write.bind(2, best.level);
    write.bind(3, best.score);
    write.bind(4, best.right);
    write.bind(5, best.wrong);
    write.bind(6, best.skipped);
    write.bind(7, best.runs);
    write.bind(8, best.date);
    write.bind(9, best.runLength);
    write.exec();
    transaction.commit();
}

void RecordsDatabase::clearScores() {
    SQLite::Transaction transaction(db_);
    db_.exec("DELETE FROM best_runs");
    transaction.commit();
}

std::vector<OwnCard> RecordsDatabase::ownCards() const {
    std::size_t leftOut = 0;
    return ownCards(leftOut);
}

std::vector<OwnCard> RecordsDatabase::ownCards(std::size_t& leftOut) const {
    return OwnCardTables::ownCards(db_, leftOut);
}

std::int64_t RecordsDatabase::addOwnCard(const OwnCard& card) {
    return OwnCardTables::addOwnCard(db_, card);
}

std::vector<std::int64_t> RecordsDatabase::addOwnCards(const std::vector<OwnCard>& cards) {
    return OwnCardTables::addOwnCards(db_, cards);
}

void RecordsDatabase::editOwnCard(std::int64_t id, const OwnCard& card) {
    OwnCardTables::editOwnCard(db_, id, card);
}

void RecordsDatabase::removeOwnCard(std::int64_t id) {
    OwnCardTables::removeOwnCard(db_, id);
}

std::vector<std::string> RecordsDatabase::rememberedWords() const {
    std::size_t leftOut = 0;
    return rememberedWords(leftOut);
}

std::vector<std::string> RecordsDatabase::rememberedWords(std::size_t& leftOut) const {
    return OwnCardTables::rememberedWords(db_, leftOut);
}

void RecordsDatabase::setRemembered(const std::string& word, bool remembered) {
    OwnCardTables::setRemembered(db_, word, remembered);
}

void RecordsDatabase::removeOwnCardsAndMarks() {
    OwnCardTables::removeOwnCardsAndMarks(db_);
}

std::int64_t RecordsDatabase::openRun(const RunRecord& run) {
    return AnswerTables::openRun(db_, run);
}

void RecordsDatabase::recordAnswer(const AnswerRecord& answer) {
    AnswerTables::recordAnswer(db_, answer);
}

void RecordsDatabase::closeRun(std::int64_t runId, RunEnd end) {
    AnswerTables::closeRun(db_, runId, end);
}

std::vector<ModuleProgress> RecordsDatabase::progressByModule() const {
    return AnswerTables::progressByModule(db_);
}

std::vector<DayProgress> RecordsDatabase::progressByDay(const std::string& firstDay) const {
    return AnswerTables::progressByDay(db_, firstDay);
}

void RecordsDatabase::history(const std::function<void(const HistoryRow&)>& row) const {
    AnswerTables::history(db_, row);
}

std::map<CardKey, CardSchedule> RecordsDatabase::cardSchedules() const {
    std::size_t leftOut = 0;
    return cardSchedules(leftOut);
}

std::map<CardKey, CardSchedule> RecordsDatabase::cardSchedules(std::size_t& leftOut) const {
    return ScheduleTables::cardSchedules(db_, leftOut);
}

void RecordsDatabase::keepReview(const CardKey& card, const CardSchedule& schedule,
                                 const ReviewLogEntry& entry) {
    ScheduleTables::keepReview(db_, card, schedule, entry);
}

void RecordsDatabase::reviews(const std::function<void(const ReviewLogEntry&)>& entry) const {
    ScheduleTables::reviews(db_, entry);
}

std::map<std::string, std::string> RecordsDatabase::settings() const {
    std::size_t leftOut = 0;
    return settings(leftOut);
}

std::map<std::string, std::string> RecordsDatabase::settings(std::size_t& leftOut) const {
    return ScheduleTables::settings(db_, leftOut);
}

void RecordsDatabase::setSetting(const std::string& key, const std::string& value) {
    ScheduleTables::setSetting(db_, key, value);
}
