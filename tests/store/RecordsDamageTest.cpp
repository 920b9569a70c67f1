// The program's records over a damaged or hostile data folder: the game always gets records to play
// with, the player is told once what happened, and no file of theirs is deleted or overwritten.
#include "KeptRecords.h"
#include "RecordsDatabase.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <gmock/gmock.h>

#include <functional>
#include <random>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace fs = std::filesystem;

namespace {

constexpr std::time_t openedAt = 1781000000; // the moment the aside names are dated by

// The name the first file moved aside gets, by the date of `openedAt`.
fs::path firstAsideName(const fs::path& folder) {
    std::tm local{};
    localtime_r(&openedAt, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return folder / ("progress-" + std::string(stamp) + ".sqlite");
}

// A sound file holding one best run and `cards` own cards.
void soundFile(const fs::path& folder, int cards = 0) {
    KeptRecords(folder).recordRun({7, 1, 20, 2, 0, 0, 1, "2026-05-01"});
    SQLite::Database file(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(file); // one write for all, to keep the test quick
    for (int i = 0; i < cards; ++i) {
        file.exec("INSERT INTO own_cards (word, meaning, example) VALUES ('word" + std::to_string(i) +
                  "', '" + std::string(200, 'm') + "', '')");
    }
    transaction.commit();
}

// The bytes of a file whatever its permissions, which are left as they were.
std::string bytesOf(const fs::path& file) {
    const fs::perms before = fs::status(file).permissions();
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    std::string bytes = fileBytes(file);
    fs::permissions(file, before);
    return bytes;
}

std::string randomBytes(std::size_t size) {
    std::mt19937 random(15);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

void readOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
}

struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    // Changes are written to disk from now on.
    bool saving;
    // What the one notice says (each piece), or nothing to say.
    std::vector<std::string> notice;
    // The old file is found under the dated name, as it was.
    bool movedAside;
    // The best runs the game starts from.
    std::size_t keptRuns;
};

const Case cases[] = {
    {"no folder yet", [](const fs::path&) {}, true, {}, false, 0},
    {"a sound file", [](const fs::path& folder) { soundFile(folder); }, true, {}, false, 1},
    {"an empty file",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         writeBytes(RecordsFiles::databaseFile(folder), "");
     },
     true,
     {"could not read your saved progress", "was empty", "It has been kept as", "new record"},
     true,
     0},
    {"a truncated file",
     [](const fs::path& folder) {
         soundFile(folder, 300);
         const fs::path file = RecordsFiles::databaseFile(folder);
         fs::resize_file(file, fs::file_size(file) / 2);
     },
     true,
     {"could not read your saved progress", "is damaged", "It has been kept as", "new record"},
     true,
     0},
    {"random bytes",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         writeBytes(RecordsFiles::databaseFile(folder), randomBytes(8192));
     },
     true,
     {"could not read your saved progress", "It has been kept as"},
     true,
     0},
    {"a text file",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         writeBytes(RecordsFiles::databaseFile(folder), "best score: 40\nMultiplication, Medium\n");
     },
     true,
     {"could not read your saved progress", "(it is not a database)", "It has been kept as"},
     true,
     0},
    {"another program's database",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         SQLite::Database other(RecordsFiles::databaseFile(folder).string(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         other.exec("CREATE TABLE places (url TEXT); INSERT INTO places VALUES ('https://example.org')");
     },
     true,
     {"is not a Quor-vex progress file", "It has been kept as"},
     true,
     0},
    // A number beyond its type would be shown wrapped (99999 as -31073); a score beyond what a run's
    // questions give was never played.
    {"scores out of range",
     [](const fs::path& folder) {
         soundFile(folder);
         SQLite::Database file(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
         file.exec("INSERT INTO best_runs (module, level, run_length, score, right_answers, wrong_answers, "
                   "skipped, runs, best_date) VALUES (8, 0, 2, 99999, 2, 0, 0, 1, '2026-05-02'), "
                   "(9, 1, 2, 30, 2, 0, 0, 1, '2026-05-02'), (10, 0, 2, 10, 1, 0, 0, -3, '2026-05-02'), "
                   "(11, 0, 70000, 10, 1, 0, 0, 1, '2026-05-02')");
     },
     true,
     {"could not be used", "4 entries", "everything else is there"},
     false,
     1},
    // A card too long for its face was never added by the program; reading it would cost memory at
    // each turn of the card.
    {"an own card too long for its face",
     [](const fs::path& folder) {
         soundFile(folder);
         SQLite::Database file(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
         file.exec(
             "INSERT INTO own_cards (word, meaning, example) VALUES (printf('%.*c', 5000, 'w'), 'm', '')");
     },
     true,
     {"could not be used", "1 entry", "too long for a card"},
     false,
     1},
    {"a file of ours with other tables",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         SQLite::Database other(RecordsFiles::databaseFile(folder).string(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         other.exec("CREATE TABLE best_runs (module TEXT); CREATE TABLE own_cards (word TEXT);"
                    "CREATE TABLE remembered (word TEXT)");
         other.exec("PRAGMA application_id = " + std::to_string(RecordsDatabase::applicationId));
         other.exec("PRAGMA user_version = 1");
     },
     true,
     {"the tables of the file", "are not those of Quor-vex", "It has been kept as"},
     true,
     0},
    {"a file of a newer version",
     [](const fs::path& folder) {
         soundFile(folder);
         SQLite::Database newer(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
         newer.exec("PRAGMA user_version = " + std::to_string(Migrations::program().target + 1));
     },
     false,
     {"written by a newer version of Quor-vex", "leaves it untouched",
      "kept only until you leave the program"},
     false,
     0},
    // Not damaged: the player may give the permission back.
    {"an unreadable file",
     [](const fs::path& folder) {
         soundFile(folder);
         fs::permissions(RecordsFiles::databaseFile(folder), fs::perms::none);
     },
     false,
     {"could not read your saved progress", "(it could not be opened)", "It is left as it is",
      "kept only until you leave the program"},
     false,
     0},
    {"a folder in the file's place",
     [](const fs::path& folder) {
         fs::create_directories(RecordsFiles::databaseFile(folder));
         writeBytes(RecordsFiles::databaseFile(folder) / "note.txt", "mine");
     },
     true,
     {"there was a folder", "It has been kept as"},
     true,
     0},
    {"a data folder that cannot be created",
     [](const fs::path& folder) {
         fs::remove(folder.parent_path());
         writeBytes(folder.parent_path(), "a file where the folder should be");
     },
     false,
     {"could not be created", "kept only until you leave the program"},
     false,
     0},
    {"a read-only data folder",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         readOnly(folder);
     },
     false,
     {"cannot save your progress in the folder", "kept only until you leave the program"},
     false,
     0},
    {"a sound file in a read-only folder",
     [](const fs::path& folder) {
         soundFile(folder);
         readOnly(folder);
     },
     false,
     {"was read, but Quor-vex cannot save to it", "kept only until you leave the program"},
     false,
     1},
    {"a damaged file in a read-only folder",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         writeBytes(RecordsFiles::databaseFile(folder), randomBytes(4096));
         readOnly(folder);
     },
     false,
     {"could not read your saved progress", "could not be moved aside", "left as it is",
      "kept only until you leave the program"},
     false,
     0},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class RecordsDamage : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(RecordsDamage, theGameStillPlaysAndThePlayerIsToldOnce) {
    const Case& c = GetParam();
    TempFolder home;
    const fs::path folder = home.path() / "data" / "quorvex";
    fs::create_directories(folder.parent_path());
    c.prepare(folder);
    const fs::path file = RecordsFiles::databaseFile(folder);
    const bool hadFile = fs::is_regular_file(file);
    const std::string before = hadFile ? bytesOf(file) : std::string();

    KeptRecords records(folder, openedAt);
    std::vector<std::string> notices;
    records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
    EXPECT_EQ(records.saving(), c.saving);
    EXPECT_THAT(records.bestRuns(), SizeIs(c.keptRuns));

    // It plays: a run is kept, in the file or until the program ends.
    records.recordRun({2, 0, 10, 1, 0, 0, 1, "2026-06-09"});
    records.addOwnCard({"candid", "frank", ""});
    EXPECT_THAT(records.bestRuns(), SizeIs(c.keptRuns + 1));
    EXPECT_THAT(records.ownCards(), SizeIs(1));

    if (c.notice.empty()) {
        EXPECT_THAT(notices, IsEmpty());
    } else {
        ASSERT_THAT(notices, SizeIs(1));
        for (const std::string& piece : c.notice) {
            EXPECT_THAT(notices[0], HasSubstr(piece));
        }
    }

    const fs::path aside = firstAsideName(folder);
    EXPECT_EQ(fs::exists(aside), c.movedAside);
    if (c.movedAside) {
        EXPECT_THAT(notices.at(0), HasSubstr("\"" + aside.string() + "\""));
        if (hadFile) {
            EXPECT_TRUE(bytesOf(aside) == before) << "the file moved aside differs from the old one";
        }
    } else if (hadFile && !c.saving) {
        EXPECT_TRUE(bytesOf(file) == before) << "the file was changed";
    }
    if (c.saving) {
        RecordsDatabase reopened(file);
        EXPECT_THAT(reopened.bestRuns(), SizeIs(c.keptRuns + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, RecordsDamage, ::testing::ValuesIn(cases), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
});

// A second damaged file on the same second never takes the first one's place.
// A player who keeps the file elsewhere and links to it keeps it there.
TEST(RecordsDamage, aLinkToTheFileIsFollowed) {
    TempFolder home;
    const fs::path folder = home.path() / "quorvex";
    const fs::path elsewhere = home.path() / "synchronised";
    soundFile(elsewhere);
    fs::create_directories(folder);
    fs::create_symlink(RecordsFiles::databaseFile(elsewhere), RecordsFiles::databaseFile(folder));
    {
        KeptRecords records(folder, openedAt);
        EXPECT_TRUE(records.saving());
        EXPECT_THAT(records.bestRuns(), SizeIs(1));
        records.addOwnCard({"candid", "frank", ""});
    }
    EXPECT_TRUE(fs::is_symlink(RecordsFiles::databaseFile(folder)));
    EXPECT_THAT(RecordsDatabase(RecordsFiles::databaseFile(elsewhere)).ownCards(), SizeIs(1));
}

TEST(RecordsDamage, aFileMovedAsideNeverReplacesAnother) {
    TempFolder home;
    const fs::path folder = home.path() / "quorvex";
    fs::create_directories(folder);
    writeBytes(firstAsideName(folder), "moved aside earlier");
    writeBytes(RecordsFiles::databaseFile(folder), "damaged");
    KeptRecords records(folder, openedAt);
    EXPECT_TRUE(records.saving());
    EXPECT_EQ(fileBytes(firstAsideName(folder)), "moved aside earlier");
    fs::path second = firstAsideName(folder);
    second.replace_filename(second.stem().string() + "-2.sqlite");
    EXPECT_EQ(fileBytes(second), "damaged");
}

// The folder is taken away, or made read-only, while the game runs (the full disk is FullDiskTest's):
// nothing earned is lost. A folder taken away leaves the records in memory and the player told once;
// a read-only folder still holds a writable file and its log, so every change is kept there.
TEST(RecordsDamage, aFolderChangedLaterLosesNothingEarned) {
    struct Change {
        const char* how;
        std::function<void(const fs::path&)> apply;
        bool stillSaving;
    };
    const std::vector<Change> changes{
        {"renamed", [](const fs::path& folder) { fs::rename(folder, fs::path(folder) += "-moved"); }, false},
        {"removed", [](const fs::path& folder) { fs::remove_all(folder); }, false},
        {"made read-only", readOnly, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.how);
        TempFolder home;
        const fs::path folder = home.path() / "quorvex";
        {
            KeptRecords records(folder, openedAt);
            std::vector<std::string> notices;
            records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
            records.recordRun({2, 0, 10, 1, 0, 0, 1, "2026-06-09"});
            ASSERT_TRUE(records.saving());

            change.apply(folder);
            records.recordRun({2, 0, 20, 2, 0, 0, 1, "2026-06-10"});
            records.addOwnCard({"candid", "frank", ""});
            records.setRemembered("candid", true);
            EXPECT_EQ(records.saving(), change.stillSaving);
            if (change.stillSaving) {
                EXPECT_THAT(notices, IsEmpty());
            } else {
                ASSERT_THAT(notices, SizeIs(1));
                EXPECT_THAT(notices[0], HasSubstr("could not save your progress"));
                EXPECT_THAT(notices[0], HasSubstr("kept only until you leave the program"));
                EXPECT_FALSE(fs::exists(folder));
            }
            ASSERT_THAT(records.bestRuns(), SizeIs(1));
            EXPECT_EQ(records.bestRuns()[0].score, 20);
            EXPECT_EQ(records.bestRuns()[0].runs, 2);
            EXPECT_THAT(records.ownCards(), SizeIs(1));
            EXPECT_THAT(records.rememberedWords(), SizeIs(1));
        }
        if (change.stillSaving) {
            KeptRecords reopened(folder, openedAt);
            ASSERT_THAT(reopened.bestRuns(), SizeIs(1));
            EXPECT_EQ(reopened.bestRuns()[0].runs, 2);
            EXPECT_THAT(reopened.ownCards(), SizeIs(1));
            EXPECT_THAT(reopened.rememberedWords(), SizeIs(1));
        }
    }
}
