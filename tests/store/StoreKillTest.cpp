// The real writer process killed with SIGKILL at random moments while it writes: each time, the file
// opens again as sound and holds every change the writer acknowledged before it died.
#include "KeptRecords.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"
#include "TrialMigration.h"

#include <SQLiteCpp/Database.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kills = 300;
constexpr int longestWaitUs = 250000;  // a start takes 50 to 100 ms, a change under 1 ms
constexpr long changesPerStart = 2000; // more than a start lives to write, and the file stays small

struct Acknowledged {
    std::vector<long> changes;
    std::vector<std::string> notices;
};

// Starts the writer for `count` changes from change `first` (with `more` arguments after the count),
// kills it after `waitUs` (or lets it end, when negative), and returns what it acknowledged.
Acknowledged writeAndKill(const std::filesystem::path& folder, long first, int waitUs,
                          long count = changesPerStart, std::vector<std::string> more = {}) {
    int output[2];
    if (pipe(output) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<std::string> arguments{STORE_WRITER_PATH, folder.string(), std::to_string(first),
                                       std::to_string(count)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t writer = fork();
    if (writer == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execv(STORE_WRITER_PATH, argv.data());
        _exit(127);
    }
    close(output[1]);
    if (waitUs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
        kill(writer, SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    Acknowledged acknowledged;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && lines.good();) { // a cut last line counts for nothing
        if (line.rfind("ack ", 0) == 0) {
            acknowledged.changes.push_back(std::stol(line.substr(4)));
        } else if (line.rfind("notice ", 0) == 0) {
            acknowledged.notices.push_back(line.substr(7));
        }
    }
    return acknowledged;
}

unsigned killSeed() {
    const char* seed = std::getenv("QUORVEX_KILL_SEED");
    return seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261213u;
}

} // namespace

TEST(StoreKill, everyAcknowledgedChangeSurvivesAKill) {
    TempFolder home;
    const std::filesystem::path folder = home.path() / "quorvex";
    const unsigned seed = killSeed();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> wait(0, longestWaitUs);

    std::set<std::string> cards, marks, answers, reviews, deleted;
    std::map<std::string, std::string> edited; // word -> meaning, of cards acknowledged added and edited
    int runs = 0;
    int bestScore = std::numeric_limits<int>::min();
    long next = 0;
    int killedWhileWriting = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
        const Acknowledged acknowledged = writeAndKill(folder, next, wait(random));
        EXPECT_THAT(acknowledged.notices, ::testing::IsEmpty());
        for (const long i : acknowledged.changes) {
            switch (writerChange(i)) {
            case WriterChange::Card:
                cards.insert("word" + std::to_string(i));
                break;
            case WriterChange::Run:
                ++runs;
                bestScore = std::max(bestScore, static_cast<int>(writerScore(i)));
                break;
            case WriterChange::Mark:
                marks.insert("word" + std::to_string(i - 2));
                break;
            case WriterChange::Answer:
                answers.insert(writerQuestion(i));
                break;
            case WriterChange::Review:
                reviews.insert(writerCard(i).text());
                break;
            case WriterChange::Import:
                for (int n = 0; n < writerImportCards; ++n) {
                    cards.insert(writerImportWord(i, n));
                }
                break;
            case WriterChange::Edit:
                if (cards.count("word" + std::to_string(i - writerEditBack)) != 0) {
                    edited["word" + std::to_string(i - writerEditBack)] = writerEdited(i);
                }
                break;
            case WriterChange::Delete:
                // The card's mark goes with it.
                marks.erase("word" + std::to_string(i - writerDeleteBack));
                if (cards.erase("word" + std::to_string(i - writerDeleteBack)) != 0) {
                    deleted.insert("word" + std::to_string(i - writerDeleteBack));
                }
                break;
            }
        }
        // The change the kill cut short may have been written: a deletion among them may be done.
        const long cutShort = acknowledged.changes.empty() ? next : acknowledged.changes.back() + 1;
        std::set<std::string> mustBeKept = cards;
        std::set<std::string> marksKept = marks;
        if (writerChange(cutShort) == WriterChange::Delete) {
            mustBeKept.erase("word" + std::to_string(cutShort - writerDeleteBack));
            marksKept.erase("word" + std::to_string(cutShort - writerDeleteBack));
        }
        killedWhileWriting += acknowledged.changes.empty() ? 0 : 1;

        // A change that was written but not acknowledged may be there as well; none may be missing.
        KeptRecords reopened(folder);
        std::vector<std::string> notices;
        reopened.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
        ASSERT_THAT(notices, ::testing::IsEmpty());
        ASSERT_TRUE(reopened.saving());
        std::set<std::string> keptCards, keptMarks, keptAnswers, keptReviews, keptSchedules;
        reopened.history([&keptAnswers](const HistoryRow& row) { keptAnswers.insert(row.answer.question); });
        reopened.reviews(
            [&keptReviews](const ReviewLogEntry& entry) { keptReviews.insert(entry.card.text()); });
        for (const auto& [card, schedule] : reopened.cardSchedules()) {
            keptSchedules.insert(card.text());
        }
        for (const OwnCard& card : reopened.ownCards()) {
            keptCards.insert(card.word);
            const auto edit = edited.find(card.word);
            ASSERT_TRUE(edit == edited.end() || card.meaning == edit->second)
                << card.word << ": " << card.meaning;
        }
        const std::vector<std::string> remembered = reopened.rememberedWords();
        keptMarks.insert(remembered.begin(), remembered.end());
        ASSERT_TRUE(std::includes(keptCards.begin(), keptCards.end(), mustBeKept.begin(), mustBeKept.end()));
        // A confirmed deletion stays done, with the card's mark.
        for (const std::string& word : deleted) {
            ASSERT_EQ(keptCards.count(word), 0u) << word;
            ASSERT_EQ(keptMarks.count(word), 0u) << word;
        }
        // An import, acknowledged or not, is there whole or not at all.
        for (const std::string& word : keptCards) {
            if (word.rfind("import", 0) == 0) {
                const long i = std::stol(word.substr(6));
                for (int n = 0; n < writerImportCards; ++n) {
                    ASSERT_TRUE(keptCards.count(writerImportWord(i, n))) << writerImportWord(i, n);
                }
            }
        }
        ASSERT_TRUE(std::includes(keptMarks.begin(), keptMarks.end(), marksKept.begin(), marksKept.end()));
        ASSERT_TRUE(std::includes(keptAnswers.begin(), keptAnswers.end(), answers.begin(), answers.end()));
        ASSERT_TRUE(std::includes(keptReviews.begin(), keptReviews.end(), reviews.begin(), reviews.end()));
        // A schedule is never without its review, nor a review without its schedule.
        ASSERT_EQ(keptSchedules, keptReviews);
        const std::vector<HighScore> best = reopened.bestRuns();
        if (runs > 0) {
            ASSERT_EQ(best.size(), 1u);
            ASSERT_GE(best[0].runs, runs);
            ASSERT_GE(best[0].score, bestScore);
        }
        if (!acknowledged.changes.empty()) {
            next = acknowledged.changes.back() + 1;
        }
    }
    // Many kills must land while changes are being written (the others land while it starts), or
    // the test proves little.
    EXPECT_GT(killedWhileWriting, kills / 3);
    EXPECT_THAT(answers, ::testing::Not(::testing::IsEmpty()));
    EXPECT_THAT(reviews, ::testing::Not(::testing::IsEmpty()));
    EXPECT_THAT(edited, ::testing::Not(::testing::IsEmpty()));
    EXPECT_THAT(deleted, ::testing::Not(::testing::IsEmpty()));
}

// Killed while it brings an earlier file up to date, the writer leaves the file at the old version
// with nothing of the new, or at the new one with all of it; never something between.
TEST(StoreKill, aKilledMigrationLeavesTheOldVersionOrTheNew) {
    constexpr int migrationKills = 40;
    const unsigned seed = killSeed();
    std::mt19937 random(seed);
    // A start that migrates, timed whole on this machine as loaded as it is now; the kills land
    // anywhere from before it to well after.
    TempFolder timing;
    std::filesystem::create_directories(timing.path() / "quorvex");
    std::filesystem::copy_file(std::filesystem::path(STORE_FIXTURES) / "progress-version1.sqlite",
                               RecordsFiles::databaseFile(timing.path() / "quorvex"));
    const auto started = std::chrono::steady_clock::now();
    writeAndKill(timing.path() / "quorvex", 0, -1, 0, {"0", "migrate"});
    const auto wholeUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<int> wait(0, static_cast<int>(wholeUs.count() * 2));
    int oldVersion = 0;
    int newVersion = 0;
    int midway = 0; // kills that left the migration's journal behind
    for (int kill = 0; kill < migrationKills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
        TempFolder home;
        const std::filesystem::path folder = home.path() / "quorvex";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = RecordsFiles::databaseFile(folder);
        std::filesystem::copy_file(std::filesystem::path(STORE_FIXTURES) / "progress-version1.sqlite", file);
        const Acknowledged acknowledged =
            writeAndKill(folder, 0, wait(random), changesPerStart, {"0", "migrate"});
        EXPECT_THAT(acknowledged.notices, ::testing::IsEmpty());

        const bool journal = std::filesystem::exists(std::filesystem::path(file) += "-journal");
        // A hot journal left by the kill is rolled back by the first reader.
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        ASSERT_EQ(db.execAndGet("PRAGMA quick_check").getString(), "ok");
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        const bool trialTable = db.tableExists("trial_rows");
        const int cardColumns = db.execAndGet("SELECT count(*) FROM pragma_table_info('own_cards')").getInt();
        if (version == 1) {
            ++oldVersion;
            midway += journal ? 1 : 0;
            EXPECT_FALSE(trialTable);
            EXPECT_EQ(cardColumns, 4);
            EXPECT_FALSE(db.tableExists("answers"));
        } else {
            ++newVersion;
            ASSERT_EQ(version, trialMigrations().target);
            ASSERT_TRUE(trialTable);
            EXPECT_EQ(db.execAndGet("SELECT count(*) FROM trial_rows").getInt(), heavyTrialRows);
            EXPECT_EQ(cardColumns, 5);
            EXPECT_TRUE(db.tableExists("answers"));
        }
        EXPECT_GE(db.execAndGet("SELECT count(*) FROM own_cards").getInt(), 3);
        EXPECT_GE(db.execAndGet("SELECT count(*) FROM best_runs").getInt(), 5);
    }
    // Both ends must be met, and kills must land half-way, or the test proves little.
    EXPECT_GT(oldVersion, 0);
    EXPECT_GT(newVersion, 0);
    EXPECT_GT(midway, 0);
    std::printf("migration kills: %d at the old version (%d half-way), %d at the new\n", oldVersion, midway,
                newVersion);
}
