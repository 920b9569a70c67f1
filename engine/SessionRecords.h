#pragma once

#include "PlayerRecords.h"

#include <utility>

// Keeps everything in memory until the program ends: the records of a player whose data cannot be
// written anywhere, and of tests.
class SessionRecords : public PlayerRecords {
public:
    SessionRecords() = default;
    // Goes on from records read elsewhere.
    SessionRecords(std::vector<HighScore> bestRuns, std::vector<OwnCard> cards,
                   std::vector<std::string> remembered)
        : scores_(std::move(bestRuns)), cards_(std::move(cards)), remembered_(std::move(remembered)) {}

    std::vector<HighScore> bestRuns() const override { return scores_.entries(); }
    void recordRun(const HighScore& run) override { scores_.record(run); }
    void clearScores() override { scores_ = {}; }

    std::vector<OwnCard> ownCards() const override { return cards_; }
    void addOwnCard(const OwnCard& card) override { cards_.push_back(card); }

    std::vector<std::string> rememberedWords() const override { return remembered_; }
    void setRemembered(const std::string& word, bool remembered) override;

    void removeOwnCardsAndMarks() override;

private:
    HighScores scores_;
    std::vector<OwnCard> cards_;
    std::vector<std::string> remembered_;
};
