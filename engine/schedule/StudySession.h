#pragma once

#include "CardKey.h"
#include "CardSchedule.h"
#include "CardScheduler.h"
#include "FlashDeck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

// The cards of one day's study, in the order they are shown: due cards first (earliest due day first,
// then in deck order), then new cards in deck order up to what is left of the day's limit. A card
// graded Again comes back a few cards later, until it is graded Hard or better.
class StudySession {
public:
    struct Counts {
        std::size_t dueToday = 0;
        std::size_t newToday = 0;
        bool operator==(const Counts&) const = default;
    };

    static constexpr int defaultNewCardsPerDay = 20;
    // Cards shown between an Again and the card's return, where the session has that many left.
    static constexpr std::size_t againGap = 3;

    // `deck` in the order the player keeps it; `schedules` of any of its cards (others are new; schedules
    // of cards no longer in the deck are passed over).
    StudySession(std::vector<FlashCard> deck, std::map<CardKey, CardSchedule> schedules, int today,
                 CardScheduler scheduler = CardScheduler(), int newCardsPerDay = defaultNewCardsPerDay);

    // What the opening page shows before a session starts.
    static Counts counts(const std::vector<FlashCard>& deck, const std::map<CardKey, CardSchedule>& schedules,
                         int today, int newCardsPerDay = defaultNewCardsPerDay);

    bool finished() const { return queue_.empty(); }
    // Cards still to be shown, an Again card counted once for each time it is queued.
    std::size_t remaining() const { return queue_.size(); }
    const FlashCard& current() const;
    const CardSchedule& currentSchedule() const;
    // When the current card comes back for each grade, Again to Easy.
    std::array<std::string, 4> comeBackTexts() const;

    // Grades the current card and moves on; the caller keeps the new schedule and the log entry.
    CardScheduler::Review grade(Grade grade, std::int64_t time = 0);

    int today() const { return today_; }
    const std::map<CardKey, CardSchedule>& schedules() const { return schedules_; }

private:
    std::vector<FlashCard> deck_;
    std::map<CardKey, CardSchedule> schedules_;
    int today_;
    CardScheduler scheduler_;
    std::deque<std::size_t> queue_; // indices into deck_
};
