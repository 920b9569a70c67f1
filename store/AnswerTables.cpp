/*
 * Writes and reads the practice history in two SQLite tables: runs, one row per run, and answers,
 * tied to a run by its id and position. openRun adds a run and returns the id that recordAnswer
 * and closeRun then take, so a run is opened before its answers go in. progressByModule and
 * progressByDay total only answers with marks and seconds in range. history passes each answer
 * joined with its run to a callback, dropping rows whose values fall outside what the program
 * writes.
 */
#include "AnswerTables.h"

#include "StoredValues.h"

#include <SQLiteCpp/Statement.h>

#include <limits>
#include <string>

namespace AnswerTables {

namespace {

using StoredValues::within;

// The upper bound for modules and lengths, which are narrowed to int16_t when read.
constexpr std::int64_t int16Max = std::numeric_limits<std::int16_t>::max();
// Longer than any question is given; a longer time was never kept by the program.
constexpr double longestSeconds = 24 * 60 * 60;
// A question's identity is a short line; a longer one was never written.
constexpr std::int64_t longestQuestion = 200;

// The answers that progress counts: values within what the program writes. Each query reads one
// index that holds every column it needs, so the bounds stay on those columns.
std::string soundAnswer() {
    // std::to_string of a double writes "86400.000000", which SQLite reads as a number.
    return "mark BETWEEN 0 AND 3 AND seconds BETWEEN 0 AND " + std::to_string(longestSeconds);
}

// Totals from columns answered, right, skipped, not reached, seconds summed over the answered ones,
// starting at `first`.
AnswerTotals totalsOf(SQLite::Statement& row, int first) {
    // With 4 answered and 30 seconds summed, meanSeconds is 7.5; with none answered it stays 0,
    // and nothing is divided.
    AnswerTotals totals;
    totals.answered = row.getColumn(first).getInt64();
    totals.right = row.getColumn(first + 1).getInt64();
    totals.skipped = row.getColumn(first + 2).getInt64();
    totals.notReached = row.getColumn(first + 3).getInt64();
    totals.meanSeconds =
        totals.answered > 0 ? row.getColumn(first + 4).getDouble() / static_cast<double>(totals.answered) : 0;
    return totals;
}

// The columns in totalsOf's order: marks 0 and 1 count as answered, 0 as right, 2 as skipped and 3
// as not reached. total() gives 0.0 rather than NULL when no answered row has seconds.
const char* const totalColumns = "sum(mark <= 1), sum(mark = 0), sum(mark = 2), sum(mark = 3), "
                                 "total(CASE WHEN mark <= 1 THEN seconds END)";

} // namespace

// The returned id is what recordAnswer and closeRun take as runId.
std::int64_t openRun(SQLite::Database& db, const RunRecord& run) {
    SQLite::Statement add(db, "INSERT INTO runs (started_at, day, module, level, length, ended) "
                              "VALUES (?, ?, ?, ?, ?, ?)");
    add.bind(1, run.startedAt);
    add.bind(2, run.day);
    add.bind(3, run.module);
    add.bind(4, run.level);
    add.bind(5, run.length);
    add.bind(6, static_cast<int>(run.end));
    add.exec(); // a statement on its own is its own transaction
    return db.getLastInsertRowid();
}

void recordAnswer(SQLite::Database& db, const AnswerRecord& answer) {
    // The SELECT takes the level, and the module when none is given, from the run's row, so an
    // answer for a runId with no run inserts nothing. OR REPLACE puts a row that clashes with a
    // unique constraint in place of the old one.
    SQLite::Statement add(db,
                          "INSERT OR REPLACE INTO answers (run_id, position, answered_at, day, module, "
                          "level, question, chosen, mark, seconds) SELECT id, ?, ?, ?, coalesce(?, module), "
                          "level, ?, ?, ?, ? FROM runs WHERE id = ?");
    add.bind(1, answer.position);
    add.bind(2, answer.answeredAt);
    add.bind(3, answer.day);
    // An answer of a run that spans modules is counted for the module of its question.
    if (answer.module) {
        add.bind(4, *answer.module);
    } else {
        // Binds NULL, so coalesce falls back to the run's module.
        add.bind(4);
    }
    add.bind(5, answer.question);
    if (answer.chosen) {
        add.bind(6, *answer.chosen);
    } else {
        // NULL means no option was chosen; history reads it back as an empty optional.
        add.bind(6);
    }
    add.bind(7, static_cast<int>(answer.mark));
    add.bind(8, answer.seconds);
    add.bind(9, answer.runId);
    add.exec();
}

void closeRun(SQLite::Database& db, std::int64_t runId, RunEnd end) {
    SQLite::Statement close(db, "UPDATE runs SET ended = ? WHERE id = ?");
    close.bind(1, static_cast<int>(end));
    close.bind(2, runId);
    close.exec();
}

std::vector<ModuleProgress> progressByModule(SQLite::Database& db) {
    // Grouped by mark too, in the index's order, so that SQLite only counts and adds along the index
    // (a third less work over a long history than a sum for each mark); the marks are folded here.
    SQLite::Statement rows(db, "SELECT module, level, mark, count(*), total(seconds) FROM answers WHERE " +
                                   soundAnswer() + " AND module BETWEEN 0 AND " + std::to_string(int16Max) +
                                   " AND level BETWEEN 0 AND 2 GROUP BY module, level, mark ORDER BY module, "
                                   "level, mark");
    std::vector<ModuleProgress> progress;
    double answeredSeconds = 0;
    // Sets the finished group's mean from the seconds of its right and wrong rows, then clears the
    // sum. It is called on each change of group and once after the loop, because no later row ends
    // the last group.
    const auto finish = [&progress, &answeredSeconds] {
        if (!progress.empty() && progress.back().totals.answered > 0) {
            AnswerTotals& totals = progress.back().totals;
            totals.meanSeconds = answeredSeconds / static_cast<double>(totals.answered);
        }
        answeredSeconds = 0;
    };
    while (rows.executeStep()) {
        const auto module = static_cast<std::int16_t>(rows.getColumn(0).getInt());
        const auto level = static_cast<std::int16_t>(rows.getColumn(1).getInt());
        // Rows arrive sorted by module and level, so a change in either starts a new entry. For
        // rows (3,1,0,5,40), (3,1,1,3,20) and (3,1,2,1,9), answered is 8, right 5, skipped 1, and
        // the mean is 60/8 = 7.5.
        if (progress.empty() || progress.back().module != module || progress.back().level != level) {
            finish();
            progress.push_back({module, level, {}});
        }
        AnswerTotals& totals = progress.back().totals;
        const std::int64_t count = rows.getColumn(3).getInt64();
        // The WHERE clause keeps marks between 0 and 3, so every row meets a case.
        switch (static_cast<AnswerMark>(rows.getColumn(2).getInt())) {
        case AnswerMark::Right:
            totals.right += count;
            [[fallthrough]];
        case AnswerMark::Wrong:
            totals.answered += count;
            answeredSeconds += rows.getColumn(4).getDouble();
            break;
        case AnswerMark::Skipped:
            totals.skipped += count;
            break;
        case AnswerMark::NotReached:
            totals.notReached += count;
            break;
        }
    }
    finish();
    return progress;
}

std::vector<DayProgress> progressByDay(SQLite::Database& db, const std::string& firstDay) {
    SQLite::Statement rows(db, std::string("SELECT day, ") + totalColumns +
                                   " FROM answers WHERE day >= ? AND " + soundAnswer() +
                                   " AND length(day) = 10 GROUP BY day ORDER BY day");
    rows.bind(1, firstDay);
    std::vector<DayProgress> progress;
    while (rows.executeStep()) {
        progress.push_back({rows.getColumn(0).getString(), totalsOf(rows, 1)});
    }
    return progress;
}

// Calls row once for each kept answer, ordered by run and then by position.
void history(SQLite::Database& db, const std::function<void(const HistoryRow&)>& row) {
    SQLite::Statement rows(
        db, "SELECT r.id, r.started_at, r.day, r.module, r.level, r.length, r.ended, "
            "a.position, a.answered_at, a.day, a.question, a.chosen, a.mark, a.seconds, a.module "
            "FROM answers a JOIN runs r ON r.id = a.run_id WHERE length(r.day) <= 10 AND "
            "length(a.day) <= 10 AND length(a.question) <= ? ORDER BY a.run_id, a.position");
    rows.bind(1, longestQuestion);
    while (rows.executeStep()) {
        const std::int64_t module = rows.getColumn(3).getInt64();
        const std::int64_t level = rows.getColumn(4).getInt64();
        const std::int64_t length = rows.getColumn(5).getInt64();
        const std::int64_t ended = rows.getColumn(6).getInt64();
        const std::int64_t position = rows.getColumn(7).getInt64();
        const bool chosen = !rows.getColumn(11).isNull();
        // Read even when the column is NULL, but used only when chosen is true.
        const std::int64_t option = rows.getColumn(11).getInt64();
        const std::int64_t mark = rows.getColumn(12).getInt64();
        const double seconds = rows.getColumn(13).getDouble();
        const std::int64_t ownModule = rows.getColumn(14).getInt64();
        // A run stored with the module mixedTest keeps each answer's own module, which must then
        // lie in 0..int16Max.
        const bool mixed = module == RunRecord::mixedTest;
        // Skips rows whose values would not fit the narrowed types or lie outside the ends,
        // options and marks the program writes, or whose position lies outside the run's length.
        // The seconds test is written negated, so a NaN also fails it.
        if (!within(module, RunRecord::mixedTest, int16Max) || (mixed && !within(ownModule, 0, int16Max)) ||
            !within(level, 0, 2) || !within(length, 1, int16Max) || !within(ended, 0, 3) ||
            !within(position, 0, length - 1) || (chosen && !within(option, 0, 3)) || !within(mark, 0, 3) ||
            !(seconds >= 0 && seconds <= longestSeconds)) {
            continue;
        }
        HistoryRow kept;
        kept.run = {rows.getColumn(0).getInt64(),     rows.getColumn(1).getInt64(),
                    rows.getColumn(2).getString(),    static_cast<std::int16_t>(module),
                    static_cast<std::int16_t>(level), static_cast<std::int16_t>(length),
                    static_cast<RunEnd>(ended)};
        kept.answer.runId = kept.run.id;
        kept.answer.position = static_cast<std::int16_t>(position);
        kept.answer.answeredAt = rows.getColumn(8).getInt64();
        kept.answer.day = rows.getColumn(9).getString();
        kept.answer.question = rows.getColumn(10).getString();
        if (chosen) {
            kept.answer.chosen = static_cast<std::int8_t>(option);
        }
        kept.answer.mark = static_cast<AnswerMark>(mark);
        kept.answer.seconds = seconds;
        // Only mixed runs carry a per-answer module; other answers leave it empty, as recordAnswer
        // stored NULL for them.
        if (mixed) {
            kept.answer.module = static_cast<std::int16_t>(ownModule);
        }
        row(kept);
    }
}

} // namespace AnswerTables
