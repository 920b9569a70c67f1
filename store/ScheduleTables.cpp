#include "ScheduleTables.h"

#include "OwnCardText.h"
#include "StoredValues.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace ScheduleTables {

namespace {

using StoredValues::within;

// A card key is "deck:" or "own:" and a word.
constexpr std::int64_t longestCardKey = OwnCardText::Kept::word + 5;
// Settings are short words and numbers.
constexpr std::int64_t longestSetting = 100;
// The model's stability is in days, its difficulty from 1 to 10 (0 before a card's first grade).
constexpr double longestStability = 1e6;
constexpr std::int64_t intMax = std::numeric_limits<int>::max();

bool sound(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

CardKey ownKey(const std::string& word) {
    return {CardKey::Origin::Own, word};
}

} // namespace

std::map<CardKey, CardSchedule> cardSchedules(SQLite::Database& db, std::size_t& leftOut) {
    SQLite::Statement rows(db,
                           "SELECT CASE WHEN length(card) <= ? THEN card END, state, stability, difficulty, "
                           "due_day, last_review_day, introduced_day, reps, lapses FROM card_schedules");
    rows.bind(1, longestCardKey);
    std::map<CardKey, CardSchedule> schedules;
    while (rows.executeStep()) {
        const std::optional<CardKey> card =
            rows.getColumn(0).isNull() ? std::nullopt : CardKey::fromText(rows.getColumn(0).getString());
        std::array<std::int64_t, 6> whole{};
        for (std::size_t i = 0; i < whole.size(); ++i) {
            whole[i] = rows.getColumn(i == 0 ? 1 : static_cast<int>(i) + 3).getInt64();
        }
        const auto [state, due, last, introduced, reps, lapses] = whole;
        const double stability = rows.getColumn(2).getDouble();
        const double difficulty = rows.getColumn(3).getDouble();
        if (!card || !within(state, 0, 3) || !sound(stability, 0, longestStability) ||
            !sound(difficulty, 0, 10) || !within(due, 0, intMax) || !within(last, 0, intMax) ||
            !within(introduced, 0, intMax) || !within(reps, 0, intMax) || !within(lapses, 0, reps)) {
            ++leftOut;
            continue;
        }
        schedules[*card] = {static_cast<CardState>(state),
                            stability,
                            difficulty,
                            static_cast<int>(due),
                            static_cast<int>(last),
                            static_cast<int>(introduced),
                            static_cast<int>(reps),
                            static_cast<int>(lapses)};
    }
    return schedules;
}

void keepReview(SQLite::Database& db, const CardKey& card, const CardSchedule& schedule,
                const ReviewLogEntry& entry) {
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement keep(db, "INSERT OR REPLACE INTO card_schedules (card, state, stability, difficulty, "
                               "due_day, last_review_day, introduced_day, reps, lapses) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    keep.bind(1, card.text());
    keep.bind(2, static_cast<int>(schedule.state));
    keep.bind(3, schedule.stability);
    keep.bind(4, schedule.difficulty);
    keep.bind(5, schedule.dueDay);
    keep.bind(6, schedule.lastReviewDay);
    keep.bind(7, schedule.introducedDay);
    keep.bind(8, schedule.reps);
    keep.bind(9, schedule.lapses);
    keep.exec();
    SQLite::Statement log(db,
                          "INSERT INTO reviews (card, day, reviewed_at, grade, elapsed_days, state_before, "
                          "stability_before, difficulty_before, stability_after, difficulty_after) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    log.bind(1, entry.card.text());
    log.bind(2, entry.day);
    log.bind(3, entry.time);
    log.bind(4, static_cast<int>(entry.grade));
    log.bind(5, entry.elapsedDays);
    log.bind(6, static_cast<int>(entry.stateBefore));
    log.bind(7, entry.stabilityBefore);
    log.bind(8, entry.difficultyBefore);
    log.bind(9, entry.stabilityAfter);
    log.bind(10, entry.difficultyAfter);
    log.exec();
    transaction.commit();
}

void reviews(SQLite::Database& db, const std::function<void(const ReviewLogEntry&)>& entry) {
    SQLite::Statement rows(
        db, "SELECT card, day, reviewed_at, grade, elapsed_days, state_before, stability_before, "
            "difficulty_before, stability_after, difficulty_after FROM reviews WHERE "
            "length(card) <= ? AND grade BETWEEN 1 AND 4 AND state_before BETWEEN 0 AND 3 AND "
            "day BETWEEN 0 AND ?2 AND elapsed_days BETWEEN 0 AND ?2 ORDER BY reviewed_at, id");
    rows.bind(1, longestCardKey);
    rows.bind(2, intMax);
    while (rows.executeStep()) {
        const std::optional<CardKey> card = CardKey::fromText(rows.getColumn(0).getString());
        if (!card) {
            continue;
        }
        entry({*card, rows.getColumn(1).getInt(), rows.getColumn(2).getInt64(),
               static_cast<Grade>(rows.getColumn(3).getInt()), rows.getColumn(4).getInt(),
               static_cast<CardState>(rows.getColumn(5).getInt()), rows.getColumn(6).getDouble(),
               rows.getColumn(7).getDouble(), rows.getColumn(8).getDouble(), rows.getColumn(9).getDouble()});
    }
}

void moveOwnSchedule(SQLite::Database& db, const std::string& word, const std::string& newWord) {
    SQLite::Statement move(db, newWord.empty()
                                   ? "DELETE FROM card_schedules WHERE card = ?1"
                                   : "UPDATE OR REPLACE card_schedules SET card = ?2 WHERE card = ?1");
    move.bind(1, ownKey(word).text());
    if (!newWord.empty()) {
        move.bind(2, ownKey(newWord).text());
    }
    move.exec();
}

void removeOwnSchedules(SQLite::Database& db) {
    SQLite::Statement remove(db, "DELETE FROM card_schedules WHERE substr(card, 1, ?1) = ?2");
    const std::string prefix = ownKey("").text();
    remove.bind(1, static_cast<std::int64_t>(prefix.size()));
    remove.bind(2, prefix);
    remove.exec();
}

std::map<std::string, std::string> settings(SQLite::Database& db, std::size_t& leftOut) {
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
    SQLite::Statement set(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    set.bind(1, key);
    set.bind(2, value);
    set.exec();
}

} // namespace ScheduleTables
