#include "RecordsMigration.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <stdexcept>
#include <string>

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

const Migrations& Migrations::program() {
    static const Migrations migrations{1, {}};
    return migrations;
}

void migrate(SQLite::Database& db, int version, const Migrations& migrations) {
    if (version >= migrations.target) {
        return;
    }
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    for (const Migrations::Step& step : migrations.steps) {
        if (step.from < version || step.from >= migrations.target) {
            continue;
        }
        if (step.from != version) {
            throw std::logic_error("no step from version " + std::to_string(version));
        }
        step.apply(db);
        db.exec("PRAGMA user_version = " + std::to_string(step.from + 1));
        version = step.from + 1;
    }
    if (version != migrations.target) {
        throw std::logic_error("no step from version " + std::to_string(version));
    }
    transaction.commit();
}

namespace {

// "name type notnull pk" of each column of `table`.
std::vector<std::string> columnsOf(SQLite::Database& db, const std::string& table) {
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
    SQLite::Database expected(":memory:", SQLite::OPEN_READWRITE);
    expected.exec(firstVersionSchema);
    migrate(expected, 1, Migrations{version, migrations.steps});
    SQLite::Statement tables(expected, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0).getString();
        if (columnsOf(db, table) != columnsOf(expected, table)) {
            return false;
        }
    }
    return true;
}
