/*
 * Tests the Fsrs memory model against a table of reference values, and the CardScheduler that
 * applies it to calendar days. Fsrs::initial gives the stability and difficulty after a new card's
 * first grade, and Fsrs::next advances them by a later grade after some elapsed days.
 * retrievability gives the chance of recall, and interval turns stability into days at the model's
 * retention. CardScheduler::review combines these with a card's stored schedule and today's day
 * number. It returns the card's next schedule and a log entry for the review.
 */
#include "schedule/Fsrs.h"
#include "schedule/CardScheduler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Half a unit of the fourth decimal, so a value computed here must round to the table's four
// decimals.
constexpr double fourDecimals = 0.00005;
// Day numbers in these tests are offsets from this start.
constexpr int day0 = 20000;

struct ReferenceRow {
    const char* step;
    Grade grade;
    int elapsedDays; // -1: a new card's first grade; otherwise follows the Good card's last review
    double recall;   // at the review; unused for a first grade
    double stability;
    double difficulty;
    int interval;
};

// The published reference values.
constexpr ReferenceRow referenceRows[] = {
    {"new card, graded Again", Grade::Again, -1, 0, 0.40255, 7.1949, 1},
    {"new card, graded Hard", Grade::Hard, -1, 0, 1.18385, 6.4883, 1},
    {"new card, graded Good", Grade::Good, -1, 0, 3.1730, 5.2824, 3},
    {"new card, graded Easy", Grade::Easy, -1, 0, 15.69105, 3.2245, 16},
    {"the Good card, 3 days later, Good", Grade::Good, 3, 0.9047, 10.7389, 5.2730, 11},
    {"11 days later, Good", Grade::Good, 11, 0.8979, 34.5776, 5.2635, 35},
    {"35 days later, Again", Grade::Again, 35, 0.8990, 3.8182, 6.7842, 4},
    {"4 days later, Good", Grade::Good, 4, 0.8960, 11.0196, 6.7679, 11},
};

// Of the first grades only the Good one is carried on: every row after the first four reviews that
// card.
bool startsTheChain(const ReferenceRow& row) {
    return row.elapsedDays < 0 && row.grade == Grade::Good;
}

// Builds a card in Review state as if last reviewed on lastReviewDay, due after the default
// model's interval for its stability.
CardSchedule scheduleOf(Fsrs::Memory memory, int lastReviewDay) {
    CardSchedule schedule;
    schedule.state = CardState::Review;
    schedule.stability = memory.stability;
    schedule.difficulty = memory.difficulty;
    schedule.lastReviewDay = lastReviewDay;
    schedule.dueDay = lastReviewDay + Fsrs().interval(memory.stability);
    return schedule;
}

int intervalAfter(const CardScheduler& scheduler, const CardSchedule& card, Grade grade, int today) {
    // Days from today to the new due day; 0 means the card is due again today.
    return scheduler.review({}, card, grade, today).after.dueDay - today;
}

} // namespace

TEST(Fsrs, matchesTheReferenceTableRowByRow) {
    const Fsrs model;
    Fsrs::Memory goodCard;
    for (const ReferenceRow& row : referenceRows) {
        SCOPED_TRACE(row.step);
        Fsrs::Memory memory;
        if (row.elapsedDays < 0) {
            memory = Fsrs::initial(row.grade);
        } else {
            // Recall is checked before next() so that it is measured at the stability the review
            // starts from.
            EXPECT_NEAR(Fsrs::retrievability(row.elapsedDays, goodCard.stability), row.recall, fourDecimals);
            memory = Fsrs::next(goodCard, row.grade, row.elapsedDays);
        }
        // Each chain row replaces goodCard, so the next row's elapsed days count from this review;
        // first grades other than Good leave it alone.
        if (row.elapsedDays >= 0 || startsTheChain(row)) {
            goodCard = memory;
        }
        EXPECT_NEAR(memory.stability, row.stability, fourDecimals);
        EXPECT_NEAR(memory.difficulty, row.difficulty, fourDecimals);
        EXPECT_EQ(model.interval(memory.stability), row.interval);
    }
}

// The Good card's reviews through the scheduler, on calendar days: what the store ends up keeping.
TEST(CardScheduler, keepsTheReferenceReviewsOnTheirDays) {
    const CardScheduler scheduler;
    const CardKey key{CardKey::Origin::BuiltIn, "Abate"};
    CardSchedule card;
    int today = day0;
    for (const ReferenceRow& row : referenceRows) {
        // Only the chain is replayed through the scheduler; the other new-card rows would be
        // separate cards.
        if (row.elapsedDays < 0 && !startsTheChain(row)) {
            continue;
        }
        // First grades add nothing, so the reviews fall on day0, day0+3, day0+14, day0+49 and
        // day0+53.
        today += std::max(row.elapsedDays, 0);
        SCOPED_TRACE(row.step);
        const CardScheduler::Review review = scheduler.review(key, card, row.grade, today, 1000 + today);
        EXPECT_NEAR(review.after.stability, row.stability, fourDecimals);
        EXPECT_NEAR(review.after.difficulty, row.difficulty, fourDecimals);
        EXPECT_EQ(review.after.lastReviewDay, today);
        // A forgotten card stays in the day's study; the model's interval starts once it is passed.
        EXPECT_EQ(review.after.dueDay, row.grade == Grade::Again ? today : today + row.interval);
        // The log holds the card's state, stability and difficulty before the review and the two
        // values after it, with the fifth argument of review() stored as given.
        const ReviewLogEntry expected{key,
                                      today,
                                      1000 + today,
                                      row.grade,
                                      std::max(row.elapsedDays, 0),
                                      card.state,
                                      card.stability,
                                      card.difficulty,
                                      review.after.stability,
                                      review.after.difficulty};
        EXPECT_EQ(review.log, expected);
        card = review.after;
    }
    // The chain has five reviews, one of them Again, so five reps and one lapse; the last review,
    // graded Good, leaves the card in Review.
    EXPECT_EQ(card.reps, 5);
    EXPECT_EQ(card.lapses, 1);
    EXPECT_EQ(card.introducedDay, day0);
    EXPECT_EQ(card.state, CardState::Review);
}

TEST(Fsrs, recallIsNinetyPercentAfterStabilityDaysAndFallsWithTime) {
    for (double stability : {0.5, 3.0, 40.0, 900.0}) {
        SCOPED_TRACE(stability);
        // Stability is the number of days after which recall falls to 0.9; at zero days recall is
        // exactly 1.
        EXPECT_NEAR(Fsrs::retrievability(stability, stability), 0.9, 1e-12);
        EXPECT_DOUBLE_EQ(Fsrs::retrievability(0, stability), 1.0);
        EXPECT_GT(Fsrs::retrievability(stability / 2, stability),
                  Fsrs::retrievability(stability * 2, stability));
    }
}

// The cases a grade button's text rests on: the harder the grade, the sooner the card returns.
TEST(CardScheduler, hardComesBackBeforeGoodAndGoodBeforeEasy) {
    const CardScheduler scheduler;
    struct Case {
        const char* name;
        CardSchedule card;
        int today;
    };
    const Case cases[] = {
        {"a new card", CardSchedule{}, day0},
        {"a young card on time", scheduleOf({3.173, 5.28}, day0), day0 + 3},
        {"a mature card on time", scheduleOf({60.0, 5.0}, day0), day0 + 60},
        {"an overdue hard card", scheduleOf({10.0, 9.0}, day0), day0 + 40},
        {"a card seen earlier today", scheduleOf({12.0, 4.0}, day0), day0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int hard = intervalAfter(scheduler, c.card, Grade::Hard, c.today);
        const int good = intervalAfter(scheduler, c.card, Grade::Good, c.today);
        const int easy = intervalAfter(scheduler, c.card, Grade::Easy, c.today);
        // Again leaves the card due today in each case; every other grade must give at least a
        // day.
        EXPECT_EQ(intervalAfter(scheduler, c.card, Grade::Again, c.today), 0);
        EXPECT_GE(hard, 1);
        EXPECT_LT(hard, good);
        EXPECT_LT(good, easy);
    }
}

// A forgotten card loses most of its stability and counts a lapse; passing it later starts small.
TEST(CardScheduler, aLapseShortensTheInterval) {
    const CardScheduler scheduler;
    const CardSchedule mature = scheduleOf({40.0, 5.0}, day0);
    const CardScheduler::Review lapse = scheduler.review({}, mature, Grade::Again, day0 + 40);
    // Again on a Review card moves it to Relearning, counts a lapse and keeps it due the same day.
    EXPECT_EQ(lapse.after.state, CardState::Relearning);
    EXPECT_EQ(lapse.after.lapses, 1);
    EXPECT_EQ(lapse.after.dueDay, day0 + 40);
    EXPECT_LT(lapse.after.stability, mature.stability / 4);
    EXPECT_GT(lapse.after.difficulty, mature.difficulty);
    // before is the interval the mature card was last given, set by scheduleOf from its stability
    // of 40.
    const int before = mature.dueDay - mature.lastReviewDay;
    EXPECT_LT(intervalAfter(scheduler, lapse.after, Grade::Good, day0 + 41), before / 4);
    // Passing it again the same day, while it stays in the day's study, must also start small.
    EXPECT_LT(intervalAfter(scheduler, lapse.after, Grade::Good, day0 + 40), before / 4);
}

// Grading a card on a day before its last review (the clock set back) keeps the review without
// rewinding the card: it counts as a second review on its last day, and the card is due no earlier.
TEST(CardScheduler, aClockSetBackCountsAsASameDayReview) {
    const CardScheduler scheduler;
    const CardSchedule card = scheduleOf({10.0, 5.0}, day0 + 10);
    for (Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        SCOPED_TRACE(static_cast<int>(grade));
        // day0+4 lies six days before the last review; the result must equal grading on day0+10
        // itself.
        const CardScheduler::Review backwards = scheduler.review({}, card, grade, day0 + 4);
        const CardScheduler::Review sameDay = scheduler.review({}, card, grade, day0 + 10);
        EXPECT_EQ(backwards.after, sameDay.after);
        EXPECT_EQ(backwards.log.elapsedDays, 0);
        EXPECT_EQ(backwards.log.day, day0 + 10);
        EXPECT_EQ(backwards.after.reps, card.reps + 1);
        EXPECT_GE(backwards.after.dueDay, day0 + 10);
        // A same-day review changes stability only by the factor exp(weights[17] * (grade - 3 +
        // weights[18])); no elapsed time enters it.
        EXPECT_NEAR(backwards.after.stability,
                    card.stability *
                        std::exp(Fsrs::weights[17] * (static_cast<int>(grade) - 3 + Fsrs::weights[18])),
                    1e-9);
    }
}

// I(r, S) = S / FACTOR * (r^(1/DECAY) - 1): a lower retention spaces cards further apart.
TEST(Fsrs, requestedRetentionSetsTheInterval) {
    struct Case {
        double retention;
        double stability;
        int interval;
    };
    // At retention 0.9 the interval equals the stability (10 gives 10). 0.5 gives the same 44 days
    // as 0.7, and 0.99 the same 3 as 0.97, since retention is held between minRetention and
    // maxRetention. NaN falls back to 0.9. A tiny stability still gives 1 day, and a huge one
    // stops at maxInterval.
    const Case cases[] = {
        {0.9, 10.0, 10}, {0.8, 10.0, 24},
        {0.7, 10.0, 44}, {0.95, 100.0, 46},
        {0.97, 10.0, 3}, {0.5, 10.0, 44},
        {0.99, 10.0, 3}, {std::nan(""), 10.0, 10},
        {0.9, 0.1, 1},   {0.7, 1e9, Fsrs::maxInterval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << c.retention << ", S = " << c.stability);
        const Fsrs model(c.retention);
        EXPECT_GE(model.retention(), Fsrs::minRetention);
        EXPECT_LE(model.retention(), Fsrs::maxRetention);
        EXPECT_EQ(model.interval(c.stability), c.interval);
        // The scheduler must use the model it was built with: a new card graded Good is due after
        // that model's interval for the first Good stability.
        EXPECT_EQ(CardScheduler(model).daysUntilDue(CardSchedule{}, Grade::Good, day0),
                  model.interval(Fsrs::initial(Grade::Good).stability));
    }
}
