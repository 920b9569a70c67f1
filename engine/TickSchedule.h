#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// When the next tick of a repeating timer is due, on a monotonic clock. The n-th tick after a start
// is due n periods after the start, however late the ticks before it came: a timer armed after each
// tick for the time left lands every tick on its second and never drifts, where one that waits a
// whole period after each late tick falls further behind with every tick. Stopping ends the count,
// and the next start begins a fresh period.
class TickSchedule {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit TickSchedule(
        std::chrono::milliseconds period, Clock clock = [] { return std::chrono::steady_clock::now(); });

    // Begins a count now; returns the wait until the first tick, a whole period.
    std::chrono::milliseconds start();
    void stop();
    bool running() const { return running_; }
    // The tick that was due has come: counts it and returns the wait until the next one is due, in
    // whole milliseconds rounded up (so that the timer never fires before it), or zero when the next
    // is due already. On a stopped schedule a tick begins a fresh count.
    std::chrono::milliseconds tick();
    // Ticks counted since the start.
    std::int64_t ticks() const { return ticks_; }

private:
    std::chrono::milliseconds untilDue(std::int64_t tick) const;

    std::chrono::milliseconds period_;
    Clock clock_;
    std::chrono::steady_clock::time_point started_;
    std::int64_t ticks_ = 0;
    bool running_ = false;
};
