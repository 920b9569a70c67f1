// What every kind of records keeps, the same in memory, in the file and in the program's records;
// and what the file still holds when it is opened again.
#include "KeptRecords.h"
#include "Level.h"
#include "RecordsDatabase.h"
#include "RecordsFiles.h"
#include "SessionRecords.h"
#include "StoreTesting.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A run of two questions, right as often as `score` says, wrong otherwise.
HighScore run(std::int16_t module, std::int16_t level, std::int16_t score, const char* date) {
    // Integer division truncates toward zero before the clamp: at level 1, 20 points give 2 right
    // as the expected rows show, while -14 divides to -1 and is clamped to 0, so both answers of
    // that run are wrong.
    const auto right =
        static_cast<std::int16_t>(std::max(0, score / levelRightPoints(static_cast<Level>(level))));
    // The braces follow the field order that rows() prints, so each call is one run of two
    // questions with none skipped.
    return {module, level, score, right, static_cast<std::int16_t>(2 - right), 0, 1, date};
}

// The rows as "module/level score right wrong skipped runs date", to compare whole tables at once.
std::vector<std::string> rows(const PlayerRecords& records) {
    std::vector<std::string> texts;
    // Listed in the order bestRuns() gives; the expectations need it sorted by module and level,
    // since 11/2 is recorded first yet listed last.
    for (const HighScore& best : records.bestRuns()) {
        texts.push_back(std::to_string(best.module) + "/" + std::to_string(best.level) + " " +
                        std::to_string(best.score) + " " + std::to_string(best.right) + " " +
                        std::to_string(best.wrong) + " " + std::to_string(best.skipped) + " " +
                        std::to_string(best.runs) + " " + best.date);
    }
    return texts;
}

std::vector<std::string> words(const PlayerRecords& records) {
    std::vector<std::string> texts;
    for (const OwnCard& card : records.ownCards()) {
        // The example goes in brackets, so a card without one still shows as "()".
        texts.push_back(card.word + ": " + card.meaning + " (" + card.example + ")");
    }
    return texts;
}

// Each TEST_P below runs once per entry of recordsKinds, with GetParam() giving the kind to open.
class RecordsBehaviour : public ::testing::TestWithParam<RecordsKind> {
protected:
    // gtest builds a new fixture for every test and every kind, so each test opens in its own
    // TempFolder; calling open() twice in one test would reach the same folder.
    std::unique_ptr<PlayerRecords> open() { return GetParam().open(folder.path()); }

    TempFolder folder;
};

} // namespace

TEST_P(RecordsBehaviour, keepTheBestRunOfEachModuleAndLevelWithItsDayAndCountEveryRun) {
    auto records = open();
    EXPECT_THAT(rows(*records), IsEmpty());
    // Rows are keyed by module and level together: 11/2 and 0/1 never meet, and 0/0 stays apart
    // from 0/1.
    records->recordRun(run(11, 2, 20, "2026-03-01"));
    records->recordRun(run(0, 1, 10, "2026-03-02"));
    records->recordRun(run(0, 1, 20, "2026-03-03")); // better: replaces the row
    records->recordRun(run(0, 1, 20, "2026-03-04")); // equal: the earlier run stays
    // A worse run changes only the count: the row keeps 20 from 2026-03-03 with that run's right
    // and wrong, and its runs reach 4, one for each run on 0/1.
    records->recordRun(run(0, 1, -14, "2026-03-05"));
    // A score of 0 still makes a row, with 0 right and 2 wrong.
    records->recordRun(run(0, 0, 0, "2026-03-06"));
    EXPECT_THAT(rows(*records), ElementsAre("0/0 0 0 2 0 1 2026-03-06", "0/1 20 2 0 0 4 2026-03-03",
                                            "11/2 20 1 1 0 1 2026-03-01"));
}

TEST_P(RecordsBehaviour, clearingScoresLeavesCardsAndMarks) {
    auto records = open();
    records->recordRun(run(3, 0, 10, "2026-03-01"));
    records->addOwnCard({"laconic", "using few words", ""});
    records->setRemembered("laconic", true);
    records->clearScores();
    EXPECT_THAT(rows(*records), IsEmpty());
    EXPECT_THAT(words(*records), ElementsAre("laconic: using few words ()"));
    EXPECT_THAT(records->rememberedWords(), ElementsAre("laconic"));
    records->recordRun(run(3, 0, -5, "2026-03-02")); // counting starts again
    // The new row counts 1 run, not 2, so the earlier count went with the scores.
    EXPECT_THAT(rows(*records), ElementsAre("3/0 -5 0 2 0 1 2026-03-02"));
}

TEST_P(RecordsBehaviour, keepOwnCardsInTheirOrderAndMarksOncePerWord) {
    auto records = open();
    records->addOwnCard({"zeal", "great energy", "She worked with zeal."});
    records->addOwnCard({"abate", "to lessen", ""});
    // Text goes in as data, whatever it holds.
    records->addOwnCard({"it's; DROP TABLE own_cards; --", "quote ' and \" and ü", "?"});
    EXPECT_THAT(words(*records),
                ElementsAre("zeal: great energy (She worked with zeal.)", "abate: to lessen ()",
                            "it's; DROP TABLE own_cards; --: quote ' and \" and ü (?)"));
    // Marks are a set of words: marking abate twice keeps one entry, and unmarking candid, never
    // marked, neither adds nor fails.
    records->setRemembered("abate", true);
    records->setRemembered("zeal", true);
    records->setRemembered("abate", true);
    records->setRemembered("candid", false);
    EXPECT_THAT(records->rememberedWords(), ElementsAre("abate", "zeal"));
    records->setRemembered("abate", false);
    EXPECT_THAT(records->rememberedWords(), ElementsAre("zeal"));
    records->recordRun(run(1, 1, 10, "2026-03-01"));
    // Cards and marks go, but the run recorded just before stays.
    records->removeOwnCardsAndMarks();
    EXPECT_THAT(words(*records), IsEmpty());
    EXPECT_THAT(records->rememberedWords(), IsEmpty());
    EXPECT_THAT(rows(*records), ElementsAre("1/1 10 1 1 0 1 2026-03-01"));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RecordsBehaviour, ::testing::ValuesIn(recordsKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// What is kept is there after the program ends, for the file itself and for the program's records.
TEST(KeptRecords, everythingIsThereWhenOpenedAgain) {
    // The inner block ends the first KeptRecords before the file is opened again.
    TempFolder folder;
    {
        KeptRecords records(folder.path());
        EXPECT_TRUE(records.saving());
        records.recordRun(run(5, 2, 40, "2026-04-01"));
        records.recordRun(run(5, 2, 20, "2026-04-02"));
        records.addOwnCard({"terse", "brief", "A terse reply."});
        records.addOwnCard({"verbose", "wordy", ""});
        records.setRemembered("terse", true);
        records.setRemembered("ephemeral", true);
        records.setRemembered("ephemeral", false);
    }
    // Opened twice, once through KeptRecords and once straight through RecordsDatabase on the
    // file, and both must read the same.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "the program's records" : "the file");
        std::unique_ptr<PlayerRecords> records;
        if (opening == 0) {
            records = std::make_unique<KeptRecords>(folder.path());
        } else {
            records = std::make_unique<RecordsDatabase>(RecordsFiles::databaseFile(folder.path()));
        }
        // 40 then 20 on 5/2 keeps the 40 of 2026-04-01 with 2 right, as 11/2 above shows 20 points
        // a right answer at level 2, and 2 runs; ephemeral, marked then unmarked, is gone.
        EXPECT_THAT(rows(*records), ElementsAre("5/2 40 2 0 0 2 2026-04-01"));
        EXPECT_THAT(words(*records), ElementsAre("terse: brief (A terse reply.)", "verbose: wordy ()"));
        EXPECT_THAT(records->rememberedWords(), ElementsAre("terse"));
    }
}

TEST(RecordsFiles, theFolderFollowsTheXdgRules) {
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/data/me", "/home/me", "/data/me/quorvex"},
        {"XDG_DATA_HOME unset", nullptr, "/home/me", "/home/me/.local/share/quorvex"},
        {"XDG_DATA_HOME empty", "", "/home/me", "/home/me/.local/share/quorvex"},
        // The rules ignore a relative path: it would depend on where the program was started.
        {"XDG_DATA_HOME relative", "data", "/home/me", "/home/me/.local/share/quorvex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are passed in as values, with null standing for unset, so no case needs
        // the environment changed.
        EXPECT_EQ(RecordsFiles::folder(c.xdgDataHome, c.home), c.expected);
    }
    // The file name progress.sqlite is appended to whatever folder is given.
    EXPECT_EQ(RecordsFiles::databaseFile("/x/quorvex"), "/x/quorvex/progress.sqlite");
}
