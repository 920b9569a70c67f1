/*
 * Reads and writes the card_schedules, reviews and settings tables. Readers check each row: text
 * lengths are tested in SQL, where CASE yields NULL for a text that is too long, so such a text is
 * never copied out; numbers are checked in C++. Rejected rows are added to `leftOut` rather than
 * thrown, and `leftOut` is never reset here. recordReview writes the new schedule and its log
 * entry in one IMMEDIATE transaction, so the two never disagree; the other writers are single
 * statements.
 */
#include "ScheduleTables.h"

#include "OwnCardLimits.h"
#include "StoredValues.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cmath>
#include <limits>

namespace ScheduleTables {

namespace {

using StoredValues::within;

// A card key is "deck:" or "own:" and a word or an id.
constexpr std::size_t longestCardKey = OwnCardLimits::word + 5;
// Settings are short words and numbers.
constexpr std::int64_t longestSetting = 100;
// The model's stability is in days and its difficulty from 1 to 10; anything else was never kept.
constexpr double longestStability = 1e6;

// Both bounds are inclusive; NaN and infinities fail as well.
bool sound(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

} // namespace

std::vector<CardScheduleRecord> cardSchedules(SQLite::Database& db, std::size_t& leftOut) {
    SQLite::Statement rows(
        db, "SELECT length(card) <= ?1, CASE WHEN length(card) <= ?1 THEN card END, stability, "
            "difficulty, due_day, last_review, reps, lapses, state FROM card_schedules ORDER BY card");
    // ?1 appears twice in the SQL, and this one bind serves both.
    rows.bind(1, static_cast<std::int64_t>(longestCardKey));
    std::vector<CardScheduleRecord> schedules;
    // Used as the upper bound so that the casts to int32 below keep their values.
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    while (rows.executeStep()) {
        CardScheduleRecord kept;
        const double stability = rows.getColumn(2).getDouble();
        const double difficulty = rows.getColumn(3).getDouble();
        const std::int64_t dueDay = rows.getColumn(4).getInt64();
        const std::int64_t reps = rows.getColumn(6).getInt64();
        const std::int64_t lapses = rows.getColumn(7).getInt64();
        const std::int64_t state = rows.getColumn(8).getInt64();
        // Column 0 is 0 when the key is too long. Lapses may not exceed reps: a row with reps 3
        // and lapses 4 is skipped and adds one to `leftOut`.
        if (rows.getColumn(0).getInt() == 0 || !sound(stability, 0, longestStability) ||
            !sound(difficulty, 0, 10) || !within(dueDay, 0, int32Max) || !within(reps, 0, int32Max) ||
            !within(lapses, 0, reps) || !within(state, 0, 3)) {
            ++leftOut;
            continue;
        }
        schedules.push_back({rows.getColumn(1).getString(), stability, difficulty,
                             static_cast<std::int32_t>(dueDay), rows.getColumn(5).getInt64(),
                             static_cast<std::int32_t>(reps), static_cast<std::int32_t>(lapses),
                             static_cast<std::int8_t>(state)});
    }
    return schedules;
}

void recordReview(SQLite::Database& db, const CardScheduleRecord& after, const ReviewRecord& review) {
    // Either both rows are kept or neither is: if a statement throws, the Transaction destructor
    // rolls back.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    // card is the primary key, so REPLACE keeps one schedule per card, and the old one is dropped.
    // The review below is always appended under a new id.
    SQLite::Statement schedule(db,
                               "INSERT OR REPLACE INTO card_schedules (card, stability, difficulty, due_day, "
                               "last_review, reps, lapses, state) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    schedule.bind(1, after.card);
    schedule.bind(2, after.stability);
    schedule.bind(3, after.difficulty);
    schedule.bind(4, after.dueDay);
    schedule.bind(5, after.lastReview);
    schedule.bind(6, after.reps);
    schedule.bind(7, after.lapses);
    schedule.bind(8, after.state);
    schedule.exec();
    SQLite::Statement log(
        db, "INSERT INTO reviews (card, reviewed_at, grade, elapsed_days, stability_before, "
            "difficulty_before, stability_after, difficulty_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    log.bind(1, review.card);
    log.bind(2, review.at);
    log.bind(3, review.grade);
    log.bind(4, review.elapsedDays);
    log.bind(5, review.stabilityBefore);
    log.bind(6, review.difficultyBefore);
    log.bind(7, review.stabilityAfter);
    log.bind(8, review.difficultyAfter);
    log.exec();
    transaction.commit();
}

void reviews(SQLite::Database& db, const std::function<void(const ReviewRecord&)>& review) {
    // Filtered in SQL: rows with a key that is too long or a grade outside 1 to 4 are skipped
    // silently, not counted. Ties in reviewed_at keep their insertion order through id.
    SQLite::Statement rows(
        db, "SELECT card, reviewed_at, grade, elapsed_days, stability_before, difficulty_before, "
            "stability_after, difficulty_after FROM reviews WHERE length(card) <= ? AND grade "
            "BETWEEN 1 AND 4 ORDER BY reviewed_at, id");
    rows.bind(1, static_cast<std::int64_t>(longestCardKey));
    while (rows.executeStep()) {
        review({rows.getColumn(0).getString(), rows.getColumn(1).getInt64(),
                static_cast<std::int8_t>(rows.getColumn(2).getInt()), rows.getColumn(3).getDouble(),
                rows.getColumn(4).getDouble(), rows.getColumn(5).getDouble(), rows.getColumn(6).getDouble(),
                rows.getColumn(7).getDouble()});
    }
}

void removeOwnSchedules(SQLite::Database& db, std::int64_t id) {
    // Id 0 selects every key beginning "own:". The statement runs in whatever transaction the
    // caller holds, or else on its own.
    SQLite::Statement remove(db, id == 0 ? "DELETE FROM card_schedules WHERE card LIKE 'own:%'"
                                         : "DELETE FROM card_schedules WHERE card = ?");
    if (id != 0) {
        remove.bind(1, ownCardKey(id));
    }
    remove.exec();
}

std::map<std::string, std::string> settings(SQLite::Database& db, std::size_t& leftOut) {
    // Key and value share the 100-character limit; a row over it in either one is counted and not
    // returned.
    SQLite::Statement rows(
        db, "SELECT length(key) <= ?1 AND length(value) <= ?1, CASE WHEN length(key) <= ?1 AND "
            "length(value) <= ?1 THEN key END, CASE WHEN length(key) <= ?1 AND length(value) <= "
            "?1 THEN value END FROM settings");
    rows.bind(1, longestSetting);
    std::map<std::string, std::string> kept;
    while (rows.executeStep()) {
        if (rows.getColumn(0).getInt() == 0) {
            ++leftOut;
        } else {
            kept[rows.getColumn(1).getString()] = rows.getColumn(2).getString();
        }
    }
    return kept;
}

void setSetting(SQLite::Database& db, const std::string& key, const std::string& value) {
    // An existing key has its value replaced. Nothing checks length here, so a value longer than
    // 100 characters is stored but left out when read.
    SQLite::Statement set(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    set.bind(1, key);
    set.bind(2, value);
    set.exec();
}

} // namespace ScheduleTables
