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
// were, so nothing earned in the session is lost, and the player is told once.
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
    void addOwnCard(const OwnCard& card) override;

    std::vector<std::string> rememberedWords() const override { return kept_.rememberedWords(); }
    void setRemembered(const std::string& word, bool remembered) override;

    void removeOwnCardsAndMarks() override;

private:
    // Writes the change to the file, then to the records in memory, which answer every read.
    void keep(const std::function<void(PlayerRecords&)>& change);
    void tell(std::string text);

    std::filesystem::path file_;
    std::unique_ptr<RecordsDatabase> database_;
    SessionRecords kept_;
    std::string pendingNotice_;
    NoticeHandler handler_;
};
