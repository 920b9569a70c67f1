#pragma once

#include "RecordsMigration.h"

#include <string>

// Rows enough for a migration of some 100 ms, for a kill to land in.
inline constexpr int heavyTrialRows = 300000;

// The program's steps and one more made up for the tests, of some weight: a table of `rows` rows and
// a new column on the own cards, so that a migration can be caught half-way.
inline Migrations trialMigrations(int rows = 1000) {
    Migrations trial = Migrations::program();
    trial.steps.push_back({trial.target, [rows](SQLite::Database& db) {
                               db.exec("CREATE TABLE trial_rows (n INTEGER NOT NULL)");
                               db.exec("INSERT INTO trial_rows WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL "
                                       "SELECT n + 1 FROM c WHERE n < " +
                                       std::to_string(rows) + ") SELECT n FROM c");
                               db.exec("ALTER TABLE own_cards ADD COLUMN trial INTEGER NOT NULL DEFAULT 7");
                           }});
    ++trial.target;
    return trial;
}
