#include "RecordsMigration.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <stdexcept>
#include <string>

// Must stay as it is once files exist, because hasTablesOf rebuilds every version from this text;
// changing it changes what each version is expected to look like.
const char* const firstVersionSchema = R"sql(
CREATE TABLE best_runs (
    module INTEGER NOT NULL,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    wrong_answers INTEGER NOT NULL,
    skipped INTEGER NOT NULL,
    runs INTEGER NOT NULL,
    best_date TEXT NOT NULL,
    PRIMARY KEY (module, level)
);
CREATE TABLE own_cards (
    id INTEGER PRIMARY KEY,
    word TEXT NOT NULL,
    meaning TEXT NOT NULL,
    example TEXT NOT NULL
);
CREATE TABLE remembered (
    id INTEGER PRIMARY KEY,
    word TEXT NOT NULL UNIQUE
);
)sql";

namespace {

// Version 2: every answer of every run, the deck's schedule and its review log, the settings, and
// the run length with each best run. The first release played runs of two questions.
const char* const secondVersionStep = R"sql(
CREATE TABLE best_runs_2 (
    module INTEGER NOT NULL,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    wrong_answers INTEGER NOT NULL,
    skipped INTEGER NOT NULL,
    runs INTEGER NOT NULL,
    best_date TEXT NOT NULL,
    run_length INTEGER NOT NULL,
    PRIMARY KEY (module, level, run_length)
);
INSERT INTO best_runs_2 SELECT module, level, score, right_answers, wrong_answers, skipped, runs, best_date, 2
    FROM best_runs;
DROP TABLE best_runs;
ALTER TABLE best_runs_2 RENAME TO best_runs;

-- An own card's id names it in the schedule and the review log: never given twice.
CREATE TABLE own_cards_2 (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    word TEXT NOT NULL,
    meaning TEXT NOT NULL,
    example TEXT NOT NULL
);
INSERT INTO own_cards_2 SELECT id, word, meaning, example FROM own_cards;
DROP TABLE own_cards;
ALTER TABLE own_cards_2 RENAME TO own_cards;

CREATE TABLE runs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    started_at INTEGER NOT NULL,
    day TEXT NOT NULL,
    module INTEGER NOT NULL,
    level INTEGER NOT NULL,
    length INTEGER NOT NULL,
    ended INTEGER NOT NULL
);
-- Module and level are the run's, kept with each answer too so that progress is read from one index.
CREATE TABLE answers (
    run_id INTEGER NOT NULL REFERENCES runs (id),
    position INTEGER NOT NULL,
    answered_at INTEGER NOT NULL,
    day TEXT NOT NULL,
    module INTEGER NOT NULL,
    level INTEGER NOT NULL,
    question TEXT NOT NULL,
    chosen INTEGER,
    mark INTEGER NOT NULL,
    seconds REAL NOT NULL,
    PRIMARY KEY (run_id, position)
);
CREATE INDEX answers_by_module ON answers (module, level, mark, seconds);
CREATE INDEX answers_by_day ON answers (day, mark, seconds);

CREATE TABLE card_schedules (
    card TEXT PRIMARY KEY,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    due_day INTEGER NOT NULL,
    last_review INTEGER NOT NULL,
    reps INTEGER NOT NULL,
    lapses INTEGER NOT NULL,
    state INTEGER NOT NULL
);
CREATE INDEX card_schedules_by_due ON card_schedules (due_day);
CREATE TABLE reviews (
    id INTEGER PRIMARY KEY,
    card TEXT NOT NULL,
    reviewed_at INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    elapsed_days REAL NOT NULL,
    stability_before REAL NOT NULL,
    difficulty_before REAL NOT NULL,
    stability_after REAL NOT NULL,
    difficulty_after REAL NOT NULL
);

CREATE TABLE settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql";

} // namespace

// Target 2 with a single step from 1. That step rebuilds best_runs and own_cards by copying,
// dropping and renaming, since SQLite cannot alter a primary key or add AUTOINCREMENT in place.
// Old best runs get run_length 2.
const Migrations& Migrations::program() {
    static const Migrations migrations{2, {{1, [](SQLite::Database& db) { db.exec(secondVersionStep); }}}};
    return migrations;
}

void migrate(SQLite::Database& db, int version, const Migrations& migrations) {
    // A file already at or past the target is left untouched, and no transaction is opened.
    if (version >= migrations.target) {
        return;
    }
    // IMMEDIATE takes the write lock at once, so a file held by another writer fails here before
    // any step runs.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    for (const Migrations::Step& step : migrations.steps) {
        // Steps below the file's version, or at or past the target, are skipped. For example, at
        // version 1 with target 2, the step from 1 runs, user_version becomes 2 and the loop ends.
        if (step.from < version || step.from >= migrations.target) {
            continue;
        }
        // The steps must be in order with none missing. With steps {1, 3}, the step from 3 arrives
        // while version is 2 and throws. The uncommitted transaction then rolls back in its
        // destructor.
        if (step.from != version) {
            throw std::logic_error("no step from version " + std::to_string(version));
        }
        step.apply(db);
        // Written inside the same transaction, so the version and the tables commit or roll back
        // together.
        db.exec("PRAGMA user_version = " + std::to_string(step.from + 1));
        version = step.from + 1;
    }
    // Catches a missing last step: with steps {1} and target 3, the loop ends at version 2 and
    // throws.
    if (version != migrations.target) {
        throw std::logic_error("no step from version " + std::to_string(version));
    }
    transaction.commit();
}

namespace {

// "name type notnull pk" of each column of `table`.
std::vector<std::string> columnsOf(SQLite::Database& db, const std::string& table) {
    // "notnull" is quoted because it is an SQL keyword. Each column becomes one string such as
    // "word TEXT 1 0", in declared order, so the vector comparison also catches reordered columns.
    // A table that is absent gives an empty list.
    SQLite::Statement rows(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)");
    rows.bind(1, table);
    std::vector<std::string> columns;
    while (rows.executeStep()) {
        columns.push_back(rows.getColumn(0).getString() + " " + rows.getColumn(1).getString() + " " +
                          rows.getColumn(2).getString() + " " + rows.getColumn(3).getString());
    }
    return columns;
}

} // namespace

bool hasTablesOf(SQLite::Database& db, int version, const Migrations& migrations) {
    // Kept in memory, so nothing touches the disk. It is built from the version-1 schema and then
    // migrated with a copy of the steps whose target is `version`; for version 1, migrate returns
    // at once.
    SQLite::Database expected(":memory:", SQLite::OPEN_READWRITE);
    expected.exec(firstVersionSchema);
    migrate(expected, 1, Migrations{version, migrations.steps});
    // Only tables present in the expected set are compared, so extra tables in `db` are not looked
    // at. sqlite_sequence, which AUTOINCREMENT creates from version 2 on, is among the compared
    // tables.
    SQLite::Statement tables(expected, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0).getString();
        if (columnsOf(db, table) != columnsOf(expected, table)) {
            return false;
        }
    }
    return true;
}
