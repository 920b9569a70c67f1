#pragma once

#include "CardKey.h"
#include "CardSchedule.h"
#include "ReviewLogEntry.h"

#include <map>

// What the deck's scheduler needs kept between sessions: each card's schedule and the log of grades.
// A card with no schedule is new.
class ScheduleRecords {
public:
    virtual ~ScheduleRecords() = default;

    virtual std::map<CardKey, CardSchedule> cardSchedules() const = 0;
    // The card's new schedule and the grade's log entry, kept together (one transaction).
    virtual void keepReview(const CardKey& card, const CardSchedule& schedule,
                            const ReviewLogEntry& entry) = 0;
};
