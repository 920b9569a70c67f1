/*
 * Builds one day's queue of deck indices and works through it, grading the front card with the
 * scheduler and keeping the updated schedule in the session's own map. The constructor and counts
 * share dayList, so the opening page's numbers match the queue a session starts with.
 */
#include "StudySession.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

struct DayList {
    std::vector<std::size_t> due;   // deck indices, in the order they are shown
    std::vector<std::size_t> fresh; // new cards within the day's limit
};

DayList dayList(const std::vector<FlashCard>& deck, const std::map<CardKey, CardSchedule>& schedules,
                int today, int newCardsPerDay) {
    DayList list;
    std::vector<std::pair<int, std::size_t>> due; // due day, deck index
    std::vector<std::size_t> fresh;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const auto it = schedules.find(CardKey::of(deck[i]));
        // A card with no schedule, or one still New, is a fresh card in deck order; a scheduled
        // card joins the due list only once its due day has come.
        if (it == schedules.end() || it->second.state == CardState::New) {
            fresh.push_back(i);
        } else if (it->second.dueDay <= today) {
            due.emplace_back(it->second.dueDay, i);
        }
    }
    // The pairs sort by due day and then by deck index, which gives earliest-due-first order with
    // deck order breaking ties.
    std::sort(due.begin(), due.end());
    for (const auto& [day, index] : due) {
        list.due.push_back(index);
    }

    // Cards first graded today count against the limit, so a second session of the day brings no more.
    const auto introduced =
        static_cast<std::size_t>(std::count_if(schedules.begin(), schedules.end(), [&](const auto& entry) {
            return entry.second.state != CardState::New && entry.second.introducedDay == today;
        }));
    const std::size_t limit = static_cast<std::size_t>(std::max(newCardsPerDay, 0));
    // For example, a limit of 20 with 5 cards introduced today leaves 15; a negative limit counts
    // as 0.
    const std::size_t left = limit > introduced ? limit - introduced : 0;
    fresh.resize(std::min(left, fresh.size()));
    list.fresh = std::move(fresh);
    return list;
}

} // namespace

StudySession::StudySession(std::vector<FlashCard> deck, std::map<CardKey, CardSchedule> schedules, int today,
                           CardScheduler scheduler, int newCardsPerDay)
    : deck_(std::move(deck)), schedules_(std::move(schedules)), today_(today), scheduler_(scheduler) {
    const DayList list = dayList(deck_, schedules_, today_, newCardsPerDay);
    queue_.assign(list.due.begin(), list.due.end());
    queue_.insert(queue_.end(), list.fresh.begin(), list.fresh.end());
}

StudySession::Counts StudySession::counts(const std::vector<FlashCard>& deck,
                                          const std::map<CardKey, CardSchedule>& schedules, int today,
                                          int newCardsPerDay) {
    const DayList list = dayList(deck, schedules, today, newCardsPerDay);
    return {list.due.size(), list.fresh.size()};
}

const FlashCard& StudySession::current() const {
    assert(!finished());
    return deck_[queue_.front()];
}

const CardSchedule& StudySession::currentSchedule() const {
    // Unscheduled cards get a default-constructed schedule, which is static so the returned
    // reference outlives the call.
    static const CardSchedule fresh;
    const auto it = schedules_.find(CardKey::of(current()));
    return it == schedules_.end() ? fresh : it->second;
}

std::array<std::string, 4> StudySession::comeBackTexts() const {
    return scheduler_.comeBackTexts(currentSchedule(), today_);
}

CardScheduler::Review StudySession::grade(Grade grade, std::int64_t time) {
    assert(!finished());
    const std::size_t index = queue_.front();
    const CardKey key = CardKey::of(deck_[index]);
    // The key and schedule are read while the card is still at the front; popping first would make
    // currentSchedule read the next card.
    CardScheduler::Review review = scheduler_.review(key, currentSchedule(), grade, today_, time);
    schedules_[key] = review.after;
    queue_.pop_front();
    if (grade == Grade::Again) {
        // The card is inserted at position againGap, or at the end when fewer cards remain: with
        // ten left, three are shown before it returns, and with two it comes straight after them.
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(std::min(againGap, queue_.size())), index);
    }
    return review;
}
