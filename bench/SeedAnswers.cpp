/*
 * Writes a year of synthetic history straight into the records' SQLite file. It adds answers /
 * runLength runs of runLength answers each, then one review schedule per card, all inside one
 * transaction that commits only at the end. The fixed seed of the mt19937 makes every seeding
 * write the same rows, apart from day strings, which follow the local time zone.
 */
#include "SeedAnswers.h"

#include "KeptRecords.h"
#include "RecordsFiles.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <ctime>
#include <random>
#include <string>

namespace SeedAnswers {

void seed(const std::filesystem::path& folder) {
    // A KeptRecords over the folder is made and dropped first, because the database is then opened
    // with OPEN_READWRITE alone, which in SQLite opens only a file that already exists.
    KeptRecords{folder};
    SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
    // If anything throws before commit, SQLiteCpp's Transaction rolls back on destruction, so a
    // failed seeding leaves no partial rows.
    SQLite::Transaction transaction(db);
    std::mt19937 random(24);
    // Both statements are prepared once and reset after each exec, so the loops only bind and run
    // them.
    SQLite::Statement run(
        db, "INSERT INTO runs (started_at, day, module, level, length, ended) VALUES (?, ?, ?, ?, ?, 1)");
    SQLite::Statement answer(
        db, "INSERT INTO answers (run_id, position, answered_at, day, module, level, question, "
            "chosen, mark, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::int64_t yearAgo = lastAnswerAt - 365LL * 86400;
    for (int r = 0; r < answers / runLength; ++r) {
        // Runs are spread evenly over the year: with 100,000 answers in runs of 10 there are
        // 10,000 runs, 31,536,000 / 10,000 = 3,153 seconds apart.
        const std::int64_t started = yearAgo + r * (365LL * 86400 / (answers / runLength));
        char day[16];
        const std::time_t when = started;
        std::tm local{};
        localtime_r(&when, &local);
        std::strftime(day, sizeof day, "%Y-%m-%d", &local);
        // Modules are drawn from 1 to 40 and levels from 0 to 2, and every answer of a run shares
        // them.
        const int module = 1 + static_cast<int>(random() % 40);
        const int level = static_cast<int>(random() % 3);
        run.bind(1, started);
        run.bind(2, day);
        run.bind(3, module);
        run.bind(4, level);
        run.bind(5, runLength);
        run.exec();
        run.reset();
        const std::int64_t id = db.getLastInsertRowid();
        for (int p = 0; p < runLength; ++p) {
            const int mark = static_cast<int>(random() % 4);
            answer.bind(1, id);
            answer.bind(2, p);
            // The answers of a run are 10 seconds apart, so all of them fall on the run's start
            // time or within 90 seconds after it.
            answer.bind(3, started + p * 10);
            answer.bind(4, day);
            answer.bind(5, module);
            answer.bind(6, level);
            answer.bind(7, "bank:" + std::to_string(module) + "/" + std::to_string(level) + "/" +
                               std::to_string(random() % 200));
            // Only marks 0 and 1 get a chosen option from 0 to 3. Marks 2 and 3 bind NULL to
            // chosen.
            if (mark <= 1) {
                answer.bind(8, static_cast<int>(random() % 4));
            } else {
                answer.bind(8);
            }
            answer.bind(9, mark);
            // Answer times run from 1.0 to 30.9 seconds in steps of 0.1.
            answer.bind(10, 1.0 + static_cast<double>(random() % 300) / 10);
            answer.exec();
            answer.reset();
        }
    }
    // In review, graded three times, due over the two months around the last answer's day (20613).
    SQLite::Statement schedule(db, "INSERT INTO card_schedules (card, state, stability, difficulty, due_day, "
                                   "last_review_day, introduced_day, reps, lapses) "
                                   "VALUES (?, 2, 5.5, 5, ?, 20590, 20500, 3, 0)");
    for (int c = 0; c < cards; ++c) {
        schedule.bind(1, "deck:word" + std::to_string(c));
        // Due days cycle through 60 consecutive days, 20600 to 20659, so cards become due evenly
        // across that span.
        schedule.bind(2, 20600 + c % 60);
        schedule.exec();
        schedule.reset();
    }
    transaction.commit();
}

} // namespace SeedAnswers
