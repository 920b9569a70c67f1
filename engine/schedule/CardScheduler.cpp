/*
 * Applies one grade to a card's schedule: it takes the new memory from Fsrs, derives state, due
 * day and counters, and returns the updated schedule with a log entry. daysUntilDue and
 * comeBackTexts run the same review without changing the schedule, to preview each grade.
 */
#include "CardScheduler.h"

#include "ComeBackText.h"

#include <algorithm>

namespace {

// Any grade but Again moves the card to Review; Again keeps new and learning cards in Learning and
// sends the others to Relearning.
CardState stateAfter(CardState before, Grade grade) {
    if (grade != Grade::Again) {
        return CardState::Review;
    }
    return before == CardState::New || before == CardState::Learning ? CardState::Learning
                                                                     : CardState::Relearning;
}

} // namespace

CardScheduler::Review CardScheduler::review(const CardKey& card, const CardSchedule& before, Grade grade,
                                            int today, std::int64_t time) const {
    const bool isNew = before.state == CardState::New;
    // The day never falls before the last review, so with lastReviewDay 100 and today 98 the day
    // is 100 and elapsed is 0.
    const int day = isNew ? today : std::max(today, before.lastReviewDay);
    const int elapsed = isNew ? 0 : day - before.lastReviewDay;
    const Fsrs::Memory memory =
        isNew ? Fsrs::initial(grade) : Fsrs::next({before.stability, before.difficulty}, grade, elapsed);

    CardSchedule after = before;
    after.state = stateAfter(before.state, grade);
    after.stability = memory.stability;
    after.difficulty = memory.difficulty;
    // A forgotten card stays in today's study until it is passed.
    after.dueDay = grade == Grade::Again ? day : day + model_.interval(memory.stability);
    after.lastReviewDay = day;
    if (isNew) {
        after.introducedDay = day;
    }
    ++after.reps;
    // Only Again on a Review card counts as a lapse; failing again while relearning does not.
    if (before.state == CardState::Review && grade == Grade::Again) {
        ++after.lapses;
    }

    const ReviewLogEntry log{card,
                             day,
                             time,
                             grade,
                             elapsed,
                             before.state,
                             before.stability,
                             before.difficulty,
                             memory.stability,
                             memory.difficulty};
    return {after, log};
}

int CardScheduler::daysUntilDue(const CardSchedule& before, Grade grade, int today) const {
    // The key is left empty because only the due day is read.
    return review({}, before, grade, today).after.dueDay - today;
}

std::array<std::string, 4> CardScheduler::comeBackTexts(const CardSchedule& before, int today) const {
    std::array<std::string, 4> texts;
    for (Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        // Grades run from 1 to 4, so subtracting 1 gives indices 0 to 3.
        texts[static_cast<std::size_t>(grade) - 1] = comeBackText(daysUntilDue(before, grade, today));
    }
    return texts;
}
