#pragma once

#include "PlayerRecords.h"
#include "RecordsMigration.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <map>
#include <optional>

// The player's records in one SQLite file. Every change is one transaction, kept on disk when the
// call returns; any failure to read or write throws SQLite::Exception and leaves the file as it was.
class RecordsDatabase : public PlayerRecords {
public:
    // Written into every file, so that a database of another program is never taken for ours.
    static constexpr int applicationId = 0x51767834; // "Qvx4"

    // Builds a new file at `file`, whole or not at all, at the version `migrations` lead to: it is
    // made under a temporary name beside `file` and renamed into place once its tables are committed.
    // `file` must not exist.
    static void create(const std::filesystem::path& file,
                       const Migrations& migrations = Migrations::program());

    // Opens an existing file for reading and writing without changing anything in it.
    explicit RecordsDatabase(const std::filesystem::path& file);
    // Leaves the file whole again, without its log (see keepChangesInLog).
    ~RecordsDatabase() override;
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    // From now on each change is committed to a log beside the file (SQLite's write-ahead log) and
    // the disk is flushed only when the log is copied into the file: a commit then costs a write, not
    // several flushes. A killed program loses nothing it committed; a power cut may lose the last
    // changes, never the file. Stays with the rollback journal where the log cannot be made.
    void keepChangesInLog();

    // What the file's header says; a file that is not a database throws.
    int fileApplicationId();
    int fileVersion();
    // True when no table of the file is damaged.
    bool intact();
    // Throws unless a change can be written now (rewrites the version in place).
    void checkWritable();
    // True where the file has the tables of `version` by `migrations`, column for column.
    bool hasOurTables(int version, const Migrations& migrations) {
        return hasTablesOf(db_, version, migrations);
    }
    // Brings a file of an earlier `version` to the one of `migrations`, whole or not at all.
    void migrateFrom(int version, const Migrations& migrations);

    // A row out of range, or with a text too long for a card, is left out of what is read (and left
    // as it is in the file); the overloads count such rows into `leftOut`.
    std::vector<HighScore> bestRuns() const override;
    std::vector<HighScore> bestRuns(std::size_t& leftOut) const;
    void recordRun(const HighScore& run) override;
    void clearScores() override;

    std::vector<OwnCard> ownCards() const override;
    std::vector<OwnCard> ownCards(std::size_t& leftOut) const;
    std::int64_t addOwnCard(const OwnCard& card) override;
    std::vector<std::int64_t> addOwnCards(const std::vector<OwnCard>& cards) override;
    void editOwnCard(std::int64_t id, const OwnCard& card) override;
    void removeOwnCard(std::int64_t id) override;

    std::vector<std::string> rememberedWords() const override;
    std::vector<std::string> rememberedWords(std::size_t& leftOut) const;
    void setRemembered(const std::string& word, bool remembered) override;

    void removeOwnCardsAndMarks() override;

    std::int64_t openRun(const RunRecord& run) override;
    void recordAnswer(const AnswerRecord& answer) override;
    void closeRun(std::int64_t runId, RunEnd end) override;
    std::vector<ModuleProgress> progressByModule() const override;
    std::vector<DayProgress> progressByDay(const std::string& firstDay) const override;
    void history(const std::function<void(const HistoryRow&)>& row) const override;

    std::map<CardKey, CardSchedule> cardSchedules() const override;
    std::map<CardKey, CardSchedule> cardSchedules(std::size_t& leftOut) const;
    void keepReview(const CardKey& card, const CardSchedule& schedule, const ReviewLogEntry& entry) override;
    void reviews(const std::function<void(const ReviewLogEntry&)>& entry) const override;

    std::map<std::string, std::string> settings() const override;
    std::map<std::string, std::string> settings(std::size_t& leftOut) const;
    void setSetting(const std::string& key, const std::string& value) override;

private:
    int pragmaNumber(const char* name);

    // Reading never changes the file, but SQLiteCpp's statements need a non-const connection.
    mutable SQLite::Database db_;
};
