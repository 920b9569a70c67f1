#pragma once

#include "HighScores.h"

#include <string>
#include <vector>

// A flash card the user wrote; the built-in deck is data of the program, not kept here.
struct OwnCard {
    std::string word;
    std::string meaning;
    std::string example; // may be empty
};

// What a player earns and keeps from one day to the next: the best run of each module and level,
// their own flash cards and the cards marked remembered. A call that changes something has kept the
// change when it returns (one transaction), or, where nothing can be written, keeps it until the
// program ends.
class PlayerRecords {
public:
    virtual ~PlayerRecords() = default;

    // By module, then level; `runs` counts every run played there, `date` is the best run's day.
    virtual std::vector<HighScore> bestRuns() const = 0;
    // Counts the run and keeps it if it beats the best score so far (an equal score keeps the earlier run).
    virtual void recordRun(const HighScore& run) = 0;
    virtual void clearScores() = 0;

    // In the order they were added.
    virtual std::vector<OwnCard> ownCards() const = 0;
    virtual void addOwnCard(const OwnCard& card) = 0;

    // Words of cards, built-in or own, marked remembered; a word is at most once.
    virtual std::vector<std::string> rememberedWords() const = 0;
    virtual void setRemembered(const std::string& word, bool remembered) = 0;

    // The user's own cards and every remembered mark; built-in cards stay.
    virtual void removeOwnCardsAndMarks() = 0;
};
