#pragma once

#include <SQLiteCpp/Database.h>

#include <functional>
#include <string>
#include <vector>

// How a records' file of an earlier version is brought to the program's version.
struct Migrations {
    // One step from version `from` to `from + 1`: changes the tables and moves the rows over.
    struct Step {
        int from = 0;
        std::function<void(SQLite::Database&)> apply;
    };

    // The version this program writes; a file of a later one is left alone.
    int target = 1;
    // Every step from version 1 up to `target`, in order.
    std::vector<Step> steps;

    // The program's own steps.
    static const Migrations& program();
};

// The tables of a version-1 file, from which every later version is reached by its steps.
extern const char* const firstVersionSchema;

// Brings `db`, at `version`, to `migrations.target` in one transaction, the file's version moving
// with each step: a step that fails, or a kill on the way, leaves the file exactly as it was, at its
// old version, never between two. The failure is thrown.
void migrate(SQLite::Database& db, int version, const Migrations& migrations);

// True where every table that a file of `version` has by `migrations` is in `db` with the same
// columns: a file with our id and version, but other tables, is not one this program can read.
bool hasTablesOf(SQLite::Database& db, int version, const Migrations& migrations);
