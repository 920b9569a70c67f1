#pragma once

#include "CardKey.h"
#include "CardSchedule.h"
#include "Fsrs.h"
#include "ReviewLogEntry.h"

#include <array>
#include <cstdint>
#include <string>

// Applies a grade to a card's schedule on a given day. The day always comes from the caller; nothing
// here reads a clock.
//
// A clock set back (today earlier than the card's last review) counts the grade as a second review on
// the day of the last one: elapsed days are 0, the schedule's days never move backwards, and the card
// is not due again before the due day it would have had.
class CardScheduler {
public:
    struct Review {
        CardSchedule after;
        ReviewLogEntry log;
    };

    explicit CardScheduler(Fsrs model = Fsrs()) : model_(model) {}

    const Fsrs& model() const { return model_; }

    Review review(const CardKey& card, const CardSchedule& before, Grade grade, int today,
                  std::int64_t time = 0) const;
    // Days from today until the card comes back after this grade; 0 is again today.
    int daysUntilDue(const CardSchedule& before, Grade grade, int today) const;
    // What the grade buttons, Again to Easy, say of when the card comes back.
    std::array<std::string, 4> comeBackTexts(const CardSchedule& before, int today) const;

private:
    Fsrs model_;
};
