// A file written by an earlier version of the program is brought to this one's tables with every
// record in it, or, where that fails, left exactly as it was.
#include "KeptRecords.h"
#include "RecordsDatabase.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"
#include "TrialMigration.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <iterator>
#include <stdexcept>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace fs = std::filesystem;

namespace {

// A folder holding the version-1 file that the first release wrote.
fs::path firstReleaseFolder(const TempFolder& home) {
    // The fixture is copied rather than opened in place, so each test changes only its own copy;
    // the folder is made first because copy_file does not create missing parent folders.
    const fs::path folder = home.path() / "quorvex";
    fs::create_directories(folder);
    fs::copy_file(fs::path(STORE_FIXTURES) / "progress-version1.sqlite", RecordsFiles::databaseFile(folder));
    return folder;
}

// Reads the schema version SQLite keeps in the file's header, opening read-only so that the check
// itself writes nothing to the file.
int versionOf(const fs::path& folder) {
    SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Renders each best run as "module/level score runs N date", so that a whole list, in the order
// bestRuns gives it, can be matched at once.
std::vector<std::string> bestRows(const PlayerRecords& records) {
    std::vector<std::string> rows;
    for (const HighScore& best : records.bestRuns()) {
        rows.push_back(std::to_string(best.module) + "/" + std::to_string(best.level) + " " +
                       std::to_string(best.score) + " runs " + std::to_string(best.runs) + " " + best.date);
    }
    return rows;
}

// Everything the first release's file holds, as the program reads it.
void expectEveryFirstReleaseRecord(const PlayerRecords& records) {
    // The rows run in numeric module order, 7 before 11 before 24, which a text sort would not
    // give; they also carry a negative score and a score of zero, both of which must come through
    // unchanged.
    EXPECT_THAT(bestRows(records), ElementsAre("0/0 20 runs 2 2026-01-05", "3/1 3 runs 1 2026-02-11",
                                               "7/1 -14 runs 1 2026-04-02", "11/2 40 runs 2 2026-03-20",
                                               "24/0 0 runs 1 2026-04-03"));
    std::vector<std::string> cards;
    for (const OwnCard& card : records.ownCards()) {
        cards.push_back(card.word + ": " + card.meaning + " (" + card.example + ")");
    }
    // The order is not alphabetical ("it's" would come first), so it follows the ids 1, 2, 3. The
    // middle card's SQL, quotes and non-ASCII letter must come back literally, and an empty
    // example shows as "()".
    EXPECT_THAT(cards, ElementsAre("laconic: using very few words (His laconic reply ended the talk.)",
                                   "it's; DROP TABLE own_cards; --: quote ' and \" and ü ()",
                                   "zeal: great energy for a cause (She worked with zeal.)"));
    // Remembered words keep the file's order and may name words that have no own card, such as
    // "abate".
    EXPECT_THAT(records.rememberedWords(), ElementsAre("laconic", "abate", "ephemeral"));
}

} // namespace

TEST(RecordsMigration, aFirstReleaseFileOpensWithEveryRecordAndKeepsAnswersFromThen) {
    TempFolder home;
    const fs::path folder = firstReleaseFolder(home);
    {
        // With no migrations given, opening runs the program's own steps on the version-1 file.
        KeptRecords records(folder);
        std::vector<std::string> notices;
        records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
        // A notice raised while opening still reaches a handler set afterwards (the holders tests
        // rely on this), so an empty list means opening raised none.
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_TRUE(records.saving());
        expectEveryFirstReleaseRecord(records);
        for (const HighScore& best : records.bestRuns()) {
            // The version-1 file has no run length, so every migrated best run must come out with
            // a length of 2.
            EXPECT_EQ(best.runLength, 2) << "the first release played runs of two questions";
        }
        std::vector<std::int64_t> ids;
        for (const OwnCard& card : records.ownCards()) {
            ids.push_back(card.id);
        }
        EXPECT_THAT(ids, ElementsAre(1, 2, 3));
        // A version-1 file has no answers table, so this run and its answer can only be kept in
        // tables the migration made.
        const std::int64_t run = records.openRun({0, 1781006400, "2026-06-01", 11, 1, 2, RunEnd::Open});
        records.recordAnswer({run, 0, 1781006405, "2026-06-01", "bank:11/1/4", 2, AnswerMark::Right, 5});
        records.setSetting(SettingKey::deckOrder, "shuffled");
    }
    // The version is read only after `records` has gone out of scope.
    EXPECT_EQ(versionOf(folder), Migrations::program().target);
    KeptRecords again(folder);
    expectEveryFirstReleaseRecord(again);
    // The single answer recorded above, in module 11 level 1, gives exactly one progress row.
    EXPECT_THAT(again.progressByModule(), SizeIs(1));
    EXPECT_EQ(again.settings().at(SettingKey::deckOrder), "shuffled");
}

TEST(RecordsMigration, aFirstReleaseFileKeepsEveryRecordThroughAStep) {
    TempFolder home;
    const fs::path folder = firstReleaseFolder(home);
    const Migrations trial = trialMigrations();
    {
        // The trial steps replace the program's own, to prove that every record survives a step
        // added on top.
        KeptRecords records(folder, 0, trial);
        std::vector<std::string> notices;
        records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_TRUE(records.saving());
        expectEveryFirstReleaseRecord(records);
        records.addOwnCard({"terse", "brief", ""});
    }
    EXPECT_EQ(versionOf(folder), trial.target);
    SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM trial_rows").getInt(), 1000);
    // The three migrated cards and the one added afterwards each hold 7, so 4 × 7 = 28; the new
    // column's value applies to rows added after the step as well.
    EXPECT_EQ(db.execAndGet("SELECT sum(trial) FROM own_cards").getInt(), 4 * 7);
    // Opened again, there is nothing more to do.
    KeptRecords again(folder, 0, trial);
    EXPECT_THAT(again.ownCards(), SizeIs(4));
}

TEST(RecordsMigration, aNewFileTakesTheSameSteps) {
    TempFolder home;
    const fs::path folder = home.path() / "quorvex";
    // A file that does not yet exist is created and then brought to the target by the same steps,
    // so its card also holds 7.
    KeptRecords(folder, 0, trialMigrations()).addOwnCard({"terse", "brief", ""});
    EXPECT_EQ(versionOf(folder), trialMigrations().target);
    SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT trial FROM own_cards").getInt(), 7);
}

// A step that fails after others have done their part leaves the file as the earlier version wrote
// it, byte for byte, and the player is told once; the session plays on in memory.
TEST(RecordsMigration, aFailingStepLeavesTheFileUntouched) {
    TempFolder home;
    const fs::path folder = firstReleaseFolder(home);
    const std::string before = fileBytes(RecordsFiles::databaseFile(folder));
    Migrations failing = trialMigrations();
    // The post-increment hands this step the trial's old target and raises the target by one, so
    // the file cannot reach the target without this step.
    failing.steps.push_back({failing.target++, [](SQLite::Database& db) {
                                 // Dropping a table before throwing means that any part of the
                                 // step left undone would change the file's bytes.
                                 db.exec("DROP TABLE best_runs");
                                 throw std::runtime_error("the step went wrong");
                             }});
    KeptRecords records(folder, 0, failing);
    std::vector<std::string> notices;
    records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
    EXPECT_FALSE(records.saving());
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_THAT(notices[0], HasSubstr("written by an earlier version of Quor-vex"));
    EXPECT_THAT(notices[0], HasSubstr("left untouched"));
    EXPECT_THAT(notices[0], HasSubstr("kept only until you leave the program"));
    // Only this session's run is listed, not the file's five, because the session plays in memory
    // alone.
    records.recordRun({2, 0, 10, 1, 0, 0, 1, "2026-06-09"});
    EXPECT_THAT(records.bestRuns(), SizeIs(1));
    EXPECT_TRUE(fileBytes(RecordsFiles::databaseFile(folder)) == before) << "the file was changed";
    // A single entry means no copy, no backup and no journal remains beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing was moved aside or left beside it";
}
