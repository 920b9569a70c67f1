#pragma once

#include "RecordsDatabase.h"
#include "SessionRecords.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The player's records kept in their data folder from one day to the next. Should the file fail
// (found damaged at the start, or the disk full later), the records go on in memory from where they
// were, so nothing earned in the session is lost, and the player is told once. Answers and reviews
// are read from the file while it is written; after a failure, only this session's are there.
class KeptRecords : public PlayerRecords {
public:
    using NoticeHandler = std::function<void(const std::string& text)>;

    // Opens or starts the records in `folder` (RecordsFiles::folder() in the program).
    explicit KeptRecords(const std::filesystem::path& folder, std::time_t now = std::time(nullptr),
                         const Migrations& migrations = Migrations::program());
    ~KeptRecords() override;

    // True while changes are written to disk.
    bool saving() const { return database_ != nullptr; }
    // Hands the player's notice to `handler`: the start's at once, if there is one, and any later one.
    void setNoticeHandler(NoticeHandler handler);

    std::vector<HighScore> bestRuns() const override { return kept_.bestRuns(); }
    void recordRun(const HighScore& run) override;
    void clearScores() override;

    std::vector<OwnCard> ownCards() const override { return kept_.ownCards(); }
    std::int64_t addOwnCard(const OwnCard& card) override;
    std::vector<std::int64_t> addOwnCards(const std::vector<OwnCard>& cards) override;
    void editOwnCard(std::int64_t id, const OwnCard& card) override;
    void removeOwnCard(std::int64_t id) override;

    std::vector<std::string> rememberedWords() const override { return kept_.rememberedWords(); }
    void setRemembered(const std::string& word, bool remembered) override;

    void removeOwnCardsAndMarks() override;

    std::int64_t openRun(const RunRecord& run) override;
    void recordAnswer(const AnswerRecord& answer) override;
    void closeRun(std::int64_t runId, RunEnd end) override;
    std::vector<ModuleProgress> progressByModule() const override;
    std::vector<DayProgress> progressByDay(const std::string& firstDay) const override;
    void history(const std::function<void(const HistoryRow&)>& row) const override;

    std::vector<CardScheduleRecord> cardSchedules() const override { return kept_.cardSchedules(); }
    void recordReview(const CardScheduleRecord& after, const ReviewRecord& review) override;
    void reviews(const std::function<void(const ReviewRecord&)>& review) const override;

    std::map<std::string, std::string> settings() const override { return kept_.settings(); }
    void setSetting(const std::string& key, const std::string& value) override;

private:
    // Writes the change to the file, then to the records in memory, which answer every read but
    // those of answers and reviews.
    void keep(const std::function<void(PlayerRecords&)>& change);
    // Writes to the file what gives an id, which the records in memory then take too; 0 where the
    // file failed, and the records in memory give the id.
    std::int64_t keepWithId(const std::function<std::int64_t(PlayerRecords&)>& change);
    // Stops writing to the file and tells the player why.
    void failed(const std::exception& error) const;
    void tell(std::string text) const;
    // Reads answers or reviews from the file while it is written, otherwise from memory. A read
    // that fails stops the writing too, so that the player is told once and what follows agrees.
    template <typename Read> auto read(Read read) const;

    std::filesystem::path file_;
    // Reading may find the file failing, which ends writing to it.
    mutable std::unique_ptr<RecordsDatabase> database_;
    SessionRecords kept_;
    mutable std::string pendingNotice_;
    NoticeHandler handler_;
};
