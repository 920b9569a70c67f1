#include "TickSchedule.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;
using Micros = std::chrono::microseconds;

class TickScheduleTest : public ::testing::Test {
protected:
    Moment now{std::chrono::seconds(1000)};
    const Moment origin = now;
    TickSchedule schedule{1000ms, [this] { return now; }};

    // A timer armed for `wait` fires `late` after it, as a loaded event loop makes it.
    void fire(std::chrono::milliseconds wait, Micros late) { now += wait + late; }
    Micros sinceOrigin() const { return std::chrono::duration_cast<Micros>(now - origin); }
};

TEST_F(TickScheduleTest, ticksOnTimeWaitAWholeSecondEach) {
    auto wait = schedule.start();
    for (int tick = 1; tick <= 61; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(wait, 1000ms);
        fire(wait, 0us);
        wait = schedule.tick();
        EXPECT_EQ(schedule.ticks(), tick);
    }
}

// A tick that came late shortens the wait for the next, so lateness never adds up: the 61st tick,
// the time-up of a minute's run, comes 61 s after the start however late each tick was.
TEST_F(TickScheduleTest, lateTicksDoNotDrift) {
    const Micros lateness[] = {0us, 40'000us, 999us, 120'000us, 7'500us, 300'000us, 1us};
    auto wait = schedule.start();
    for (int tick = 1; tick <= 61; ++tick) {
        SCOPED_TRACE(tick);
        const Micros late = lateness[tick % std::size(lateness)];
        fire(wait, late);
        // Lands on its second, late only by its own lateness and the rounding up of the wait.
        EXPECT_GE(sinceOrigin(), Micros(tick * 1'000'000));
        EXPECT_LE(sinceOrigin(), Micros(tick * 1'000'000) + late + 1000us);
        wait = schedule.tick();
    }
}

TEST_F(TickScheduleTest, waitIsRoundedUpSoTheTimerNeverFiresEarly) {
    schedule.start();
    now += 1000ms + 400us;
    EXPECT_EQ(schedule.tick(), 1000ms); // 999.6 ms left
    schedule.start();
    now += 1999ms + 400us;           // a tick late by almost a whole second
    EXPECT_EQ(schedule.tick(), 1ms); // 0.6 ms left
}

// An event loop held up for longer than a period owes the ticks it missed: they come at once, and
// then the count is back on its seconds.
TEST_F(TickScheduleTest, ticksMissedByAHeldUpLoopComeAtOnce) {
    schedule.start();
    now += 3500ms;
    EXPECT_EQ(schedule.tick(), 0ms); // the second, due at 2 s
    EXPECT_EQ(schedule.tick(), 0ms); // the third, due at 3 s
    EXPECT_EQ(schedule.tick(), 500ms);
    EXPECT_EQ(schedule.ticks(), 3);
}

// Time with the tick stopped (a message box, a minimised window) does not count, and the first tick
// after a start comes a whole period after it.
TEST_F(TickScheduleTest, stopAndStartBeginAFreshPeriod) {
    schedule.start();
    now += 1000ms;
    schedule.tick();
    now += 600ms;
    schedule.stop();
    EXPECT_FALSE(schedule.running());
    now += 5000ms;
    EXPECT_EQ(schedule.start(), 1000ms);
    EXPECT_TRUE(schedule.running());
    EXPECT_EQ(schedule.ticks(), 0);
    now += 1000ms + 2ms;
    EXPECT_EQ(schedule.tick(), 998ms);
}

TEST_F(TickScheduleTest, tickOnAStoppedScheduleBeginsAFreshCount) {
    EXPECT_EQ(schedule.tick(), 1000ms);
    EXPECT_TRUE(schedule.running());
    EXPECT_EQ(schedule.ticks(), 0);
    now += 1000ms;
    EXPECT_EQ(schedule.tick(), 1000ms);
    EXPECT_EQ(schedule.ticks(), 1);
}
