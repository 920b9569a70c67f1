/*
 * Keeps a player's records in memory. Own cards, remembered words, schedules and settings stay in
 * the snapshot given at construction, while best runs move into a HighScores. Runs, answers and
 * reviews of this session live in their own containers. Card and run ids come from counters that
 * hold the highest id seen, so an add after an addAs never reuses that id. An answer is kept only
 * for an opened run, which lets progress and history look its run up without a null check.
 */
#include "SessionRecords.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Sums answers into totals; the mean is of the seconds summed so far.
struct Tally {
    AnswerTotals totals;
    double seconds = 0;

    // Right falls through so that it counts both as right and as answered. Seconds are summed for
    // right and wrong only, so the mean leaves out skips: right at 4 s, wrong at 6 s and a skip at
    // 10 s give 2 answered and a mean of 5.
    void add(const AnswerRecord& answer) {
        switch (answer.mark) {
        case AnswerMark::Right:
            ++totals.right;
            [[fallthrough]];
        case AnswerMark::Wrong:
            ++totals.answered;
            seconds += answer.seconds;
            break;
        case AnswerMark::Skipped:
            ++totals.skipped;
            break;
        case AnswerMark::NotReached:
            ++totals.notReached;
            break;
        }
    }
    AnswerTotals result() const {
        AnswerTotals done = totals;
        // With nothing answered the mean is 0, not a division by zero.
        done.meanSeconds = totals.answered > 0 ? seconds / static_cast<double>(totals.answered) : 0;
        return done;
    }
};

} // namespace

SessionRecords::SessionRecords(RecordsSnapshot snapshot)
    : scores_(std::move(snapshot.bestRuns)), snapshot_(std::move(snapshot)) {
    // scores_ is declared before snapshot_, so it takes the best runs first. Clearing afterwards
    // leaves the moved-from vector surely empty.
    snapshot_.bestRuns.clear();
    for (const OwnCard& card : snapshot_.ownCards) {
        // The counter starts at the highest loaded id: with cards 3 and 7, the next addOwnCard
        // gives 8.
        lastCardId_ = std::max(lastCardId_, card.id);
    }
}

std::int64_t SessionRecords::addOwnCard(const OwnCard& card) {
    addOwnCardAs(lastCardId_ + 1, card);
    // addOwnCardAs has just raised lastCardId_ to the new id.
    return lastCardId_;
}

std::vector<std::int64_t> SessionRecords::addOwnCards(const std::vector<OwnCard>& cards) {
    std::vector<std::int64_t> ids;
    for (const OwnCard& card : cards) {
        ids.push_back(addOwnCard(card));
    }
    return ids;
}

void SessionRecords::addOwnCardAs(std::int64_t id, const OwnCard& card) {
    OwnCard kept = card;
    kept.id = id;
    snapshot_.ownCards.push_back(std::move(kept));
    // max keeps an id lower than the counter from lowering it.
    lastCardId_ = std::max(lastCardId_, id);
}

void SessionRecords::editOwnCard(std::int64_t id, const OwnCard& card) {
    for (OwnCard& own : snapshot_.ownCards) {
        if (own.id != id) {
            continue;
        }
        // Schedules are keyed by word, so an edit moves the node to the new word's key.
        // insert_or_assign replaces any schedule already kept under that word.
        auto schedule = snapshot_.schedules.extract(CardKey{CardKey::Origin::Own, own.word});
        if (!schedule.empty()) {
            schedule.key() = CardKey{CardKey::Origin::Own, card.word};
            snapshot_.schedules.insert_or_assign(schedule.key(), schedule.mapped());
        }
        // The remembered mark moves only when the word changes and the old word was marked; the
        // new word goes to the end of the list.
        if (own.word != card.word && std::find(snapshot_.remembered.begin(), snapshot_.remembered.end(),
                                               own.word) != snapshot_.remembered.end()) {
            setRemembered(own.word, false);
            setRemembered(card.word, true);
        }
        own = card;
        // The id is put back because the card passed in carries its own id field.
        own.id = id;
    }
}

void SessionRecords::removeOwnCard(std::int64_t id) {
    // The schedule and the remembered mark are keyed by word, not id, so they are dropped before
    // the card that names the word is erased.
    for (const OwnCard& own : snapshot_.ownCards) {
        if (own.id == id) {
            snapshot_.schedules.erase(CardKey{CardKey::Origin::Own, own.word});
            setRemembered(own.word, false);
        }
    }
    std::erase_if(snapshot_.ownCards, [id](const OwnCard& card) { return card.id == id; });
}

void SessionRecords::setRemembered(const std::string& word, bool remembered) {
    auto& words = snapshot_.remembered;
    const auto it = std::find(words.begin(), words.end(), word);
    // Adding a word already kept does nothing, and removing a word not kept does nothing.
    if (remembered && it == words.end()) {
        words.push_back(word);
    } else if (!remembered && it != words.end()) {
        words.erase(it);
    }
}

void SessionRecords::removeOwnCardsAndMarks() {
    snapshot_.ownCards.clear();
    snapshot_.remembered.clear();
    // Only schedules of own cards go; those of built-in cards are kept.
    std::erase_if(snapshot_.schedules,
                  [](const auto& schedule) { return schedule.first.origin == CardKey::Origin::Own; });
}

std::int64_t SessionRecords::openRun(const RunRecord& run) {
    openRunAs(lastRunId_ + 1, run);
    return lastRunId_;
}

void SessionRecords::openRunAs(std::int64_t id, const RunRecord& run) {
    RunRecord kept = run;
    kept.id = id;
    runs_.push_back(std::move(kept));
    lastRunId_ = std::max(lastRunId_, id);
}

const RunRecord* SessionRecords::runOf(std::int64_t id) const {
    const auto it =
        std::find_if(runs_.begin(), runs_.end(), [id](const RunRecord& run) { return run.id == id; });
    return it != runs_.end() ? &*it : nullptr;
}

void SessionRecords::recordAnswer(const AnswerRecord& answer) {
    // Answers to a run never opened are dropped, so every kept answer has a run for runOf to find.
    if (runOf(answer.runId) == nullptr) {
        return;
    }
    // An answer kept again is one of the latest run's.
    const auto same = std::find_if(answers_.rbegin(), answers_.rend(), [&answer](const AnswerRecord& kept) {
        return kept.runId == answer.runId && kept.position == answer.position;
    });
    // Replacing the answer keeps one answer per run and position.
    if (same != answers_.rend()) {
        *same = answer;
    } else {
        answers_.push_back(answer);
    }
}

void SessionRecords::closeRun(std::int64_t runId, RunEnd end) {
    // An unknown id changes nothing, and an end already set is overwritten.
    for (RunRecord& run : runs_) {
        if (run.id == runId) {
            run.end = end;
        }
    }
}

std::vector<ModuleProgress> SessionRecords::progressByModule() const {
    // The std::map orders the result by module, then level. The key takes the run's module, so
    // every answer of a mixed run falls under mixedTest, whatever its own module field says.
    std::map<std::pair<std::int16_t, std::int16_t>, Tally> tallies;
    for (const AnswerRecord& answer : answers_) {
        const RunRecord& run = *runOf(answer.runId);
        tallies[{run.module, run.level}].add(answer);
    }
    std::vector<ModuleProgress> progress;
    for (const auto& [key, tally] : tallies) {
        progress.push_back({key.first, key.second, tally.result()});
    }
    return progress;
}

std::vector<DayProgress> SessionRecords::progressByDay(const std::string& firstDay) const {
    std::map<std::string, Tally> tallies;
    for (const AnswerRecord& answer : answers_) {
        // YYYY-MM-DD strings of equal length compare in calendar order; an empty firstDay admits
        // every day.
        if (answer.day >= firstDay) {
            tallies[answer.day].add(answer);
        }
    }
    std::vector<DayProgress> progress;
    for (const auto& [day, tally] : tallies) {
        progress.push_back({day, tally.result()});
    }
    return progress;
}

void SessionRecords::history(const std::function<void(const HistoryRow&)>& row) const {
    // Sorting pointers leaves the answers uncopied, and the elements of a deque appended at its
    // end stay where they are.
    std::vector<const AnswerRecord*> ordered;
    for (const AnswerRecord& answer : answers_) {
        ordered.push_back(&answer);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const AnswerRecord* a, const AnswerRecord* b) {
        // Rows come grouped by run id, which follows opening order, and by position within each
        // run.
        return std::tie(a->runId, a->position) < std::tie(b->runId, b->position);
    });
    for (const AnswerRecord* answer : ordered) {
        row({*runOf(answer->runId), *answer});
    }
}

void SessionRecords::keepReview(const CardKey& card, const CardSchedule& schedule,
                                const ReviewLogEntry& entry) {
    // The card's schedule is replaced outright, while the log only grows.
    snapshot_.schedules[card] = schedule;
    reviews_.push_back(entry);
}

void SessionRecords::reviews(const std::function<void(const ReviewLogEntry&)>& entry) const {
    for (const ReviewLogEntry& kept : reviews_) {
        entry(kept);
    }
}

void SessionRecords::setSetting(const std::string& key, const std::string& value) {
    snapshot_.settings[key] = value;
}
