/*
 * Counts ticks from a start time and gives each wait so that tick n lands at the start plus n
 * periods.
 */
#include "TickSchedule.h"

#include <cassert>

TickSchedule::TickSchedule(std::chrono::milliseconds period, Clock clock)
    : period_(period), clock_(std::move(clock)) {
    assert(period_.count() > 0);
}

std::chrono::milliseconds TickSchedule::start() {
    started_ = clock_();
    ticks_ = 0;
    running_ = true;
    return period_;
}

void TickSchedule::stop() {
    running_ = false;
}

std::chrono::milliseconds TickSchedule::tick() {
    if (!running_) {
        return start();
    }
    ++ticks_;
    // Once tick n is counted, the wait runs to tick n+1. With a 1000 ms period, tick 3 handled at
    // 3250 ms waits 750 ms.
    return untilDue(ticks_ + 1);
}

std::chrono::milliseconds TickSchedule::untilDue(std::int64_t tick) const {
    const auto due = started_ + tick * period_;
    const auto left = due - clock_();
    // A tick already overdue gets a zero wait and is not skipped.
    if (left <= left.zero()) {
        return std::chrono::milliseconds(0);
    }
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}
