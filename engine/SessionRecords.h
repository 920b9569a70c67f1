#pragma once

#include "PlayerRecords.h"

#include <deque>
#include <utility>

// The records as read at the start, for the session to go on from: everything but the answers and
// reviews, which are read where they are kept, when asked for.
struct RecordsSnapshot {
    std::vector<HighScore> bestRuns;
    std::vector<OwnCard> ownCards;
    std::vector<std::string> remembered;
    std::map<CardKey, CardSchedule> schedules;
    std::map<std::string, std::string> settings;
};

// Keeps everything in memory until the program ends: the records of a player whose data cannot be
// written anywhere, and of tests. Started from a snapshot, it holds only this session's answers and
// reviews.
class SessionRecords : public PlayerRecords {
public:
    SessionRecords() = default;
    explicit SessionRecords(RecordsSnapshot snapshot);

    std::vector<HighScore> bestRuns() const override { return scores_.entries(); }
    void recordRun(const HighScore& run) override { scores_.record(run); }
    void clearScores() override { scores_ = {}; }

    std::vector<OwnCard> ownCards() const override { return snapshot_.ownCards; }
    std::int64_t addOwnCard(const OwnCard& card) override;
    std::vector<std::int64_t> addOwnCards(const std::vector<OwnCard>& cards) override;
    void editOwnCard(std::int64_t id, const OwnCard& card) override;
    void removeOwnCard(std::int64_t id) override;

    std::vector<std::string> rememberedWords() const override { return snapshot_.remembered; }
    void setRemembered(const std::string& word, bool remembered) override;

    void removeOwnCardsAndMarks() override;

    std::int64_t openRun(const RunRecord& run) override;
    void recordAnswer(const AnswerRecord& answer) override;
    void closeRun(std::int64_t runId, RunEnd end) override;
    std::vector<ModuleProgress> progressByModule() const override;
    std::vector<DayProgress> progressByDay(const std::string& firstDay) const override;
    void history(const std::function<void(const HistoryRow&)>& row) const override;

    std::map<CardKey, CardSchedule> cardSchedules() const override { return snapshot_.schedules; }
    void keepReview(const CardKey& card, const CardSchedule& schedule, const ReviewLogEntry& entry) override;
    void reviews(const std::function<void(const ReviewLogEntry&)>& entry) const override;

    std::map<std::string, std::string> settings() const override { return snapshot_.settings; }
    void setSetting(const std::string& key, const std::string& value) override;

    // The same as addOwnCard() and openRun(), under the id that the file gave, so that both agree.
    void addOwnCardAs(std::int64_t id, const OwnCard& card);
    void openRunAs(std::int64_t id, const RunRecord& run);

private:
    const RunRecord* runOf(std::int64_t id) const;

    HighScores scores_;
    RecordsSnapshot snapshot_; // its best runs are in scores_
    std::vector<RunRecord> runs_;
    // Every answer of a long session, in blocks: a vector would hold up to twice as many while it grows.
    std::deque<AnswerRecord> answers_;
    std::vector<ReviewLogEntry> reviews_;
    std::int64_t lastCardId_ = 0;
    std::int64_t lastRunId_ = 0;
};
