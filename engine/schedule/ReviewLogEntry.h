#pragma once

#include "CardKey.h"
#include "CardSchedule.h"

#include <cstdint>

// One grade as the review log keeps it: enough to refit the model's weights to the player later.
struct ReviewLogEntry {
    CardKey card;
    int day = 0;           // the local day the grade counts for
    std::int64_t time = 0; // when it was given, as the caller's clock reads (seconds since 1970)
    Grade grade = Grade::Good;
    int elapsedDays = 0; // since the previous review; 0 for a new card or a same-day review
    CardState stateBefore = CardState::New;
    double stabilityBefore = 0.0; // 0 for a new card
    double difficultyBefore = 0.0;
    double stabilityAfter = 0.0;
    double difficultyAfter = 0.0;

    bool operator==(const ReviewLogEntry&) const = default;
};
