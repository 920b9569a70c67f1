#pragma once

#include "HighScores.h"
#include "RunRecords.h"
#include "schedule/ScheduleRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A flash card the user wrote; the built-in deck is data of the program, not kept here.
struct OwnCard {
    std::string word;
    std::string meaning;
    std::string example; // may be empty
    std::int64_t id = 0; // given when the card is kept; never given again to another card
};

// The names of the settings kept from one start to the next.
namespace SettingKey {
inline constexpr const char* runLength = "run length";
inline constexpr const char* deckFilter = "deck filter";
inline constexpr const char* deckOrder = "deck order";
inline constexpr const char* dailyLimit = "daily limit";
inline constexpr const char* requestedRetention = "requested retention";
} // namespace SettingKey

// What a player earns and keeps from one day to the next: the best run of each module, level and
// run length, every answer of every run, their own flash cards, the cards marked remembered, the
// deck's schedule with its review log, and the settings. A call that changes something has kept the change
// when it returns (one transaction), or, where nothing can be written, keeps it until the program ends.
class PlayerRecords : public ScheduleRecords {
public:
    // By module, then level, then run length; `runs` counts every run played there, `date` is the
    // best run's day.
    virtual std::vector<HighScore> bestRuns() const = 0;
    // Counts the run and keeps it if it beats the best score of its module, level and run length so
    // far (an equal score keeps the earlier run).
    virtual void recordRun(const HighScore& run) = 0;
    virtual void clearScores() = 0;

    // In the order they were added, each with its id.
    virtual std::vector<OwnCard> ownCards() const = 0;
    // Keeps the card (its `id` is not read) and returns the id it is given.
    virtual std::int64_t addOwnCard(const OwnCard& card) = 0;
    // Keeps every card or, should one fail, none of them (an import); returns their ids in order.
    virtual std::vector<std::int64_t> addOwnCards(const std::vector<OwnCard>& cards) = 0;
    // Gives the own card `id` the texts of `card`; nothing where there is no such card.
    virtual void editOwnCard(std::int64_t id, const OwnCard& card) = 0;
    // Removes the own card `id` with its schedule and its remembered mark; its reviews stay in the
    // log. An edit that changes the word takes the card's schedule and mark along.
    virtual void removeOwnCard(std::int64_t id) = 0;

    // Words of cards, built-in or own, marked remembered; a word is at most once.
    virtual std::vector<std::string> rememberedWords() const = 0;
    virtual void setRemembered(const std::string& word, bool remembered) = 0;

    // The user's own cards with their schedules, and every remembered mark; built-in cards stay.
    virtual void removeOwnCardsAndMarks() = 0;

    // Starts keeping a run (its `id` is not read) and returns the id its answers and end refer to.
    virtual std::int64_t openRun(const RunRecord& run) = 0;
    // Keeps one question of an open run, as soon as it is answered, skipped or found not reached.
    virtual void recordAnswer(const AnswerRecord& answer) = 0;
    virtual void closeRun(std::int64_t runId, RunEnd end) = 0;

    // What the kept answers add up to, by module and level (in that order), and by day from
    // `firstDay` on (YYYY-MM-DD, in the order of days; days without answers are not listed).
    virtual std::vector<ModuleProgress> progressByModule() const = 0;
    virtual std::vector<DayProgress> progressByDay(const std::string& firstDay) const = 0;
    // Every kept answer with its run, by run, then position.
    virtual void history(const std::function<void(const HistoryRow&)>& row) const = 0;

    // The deck's schedule (ScheduleRecords), and the log of reviews, oldest first.
    virtual void reviews(const std::function<void(const ReviewLogEntry&)>& entry) const = 0;

    // The settings kept, by SettingKey; a setting never set is missing.
    virtual std::map<std::string, std::string> settings() const = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;
};
