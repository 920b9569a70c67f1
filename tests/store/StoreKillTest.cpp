// The real writer process killed with SIGKILL at random moments while it writes: each time, the file
// opens again as sound and holds every change the writer acknowledged before it died.
#include "KeptRecords.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kills = 300;
constexpr int longestWaitUs = 150000;    // a start takes some 50 ms, a change some 25 ms
constexpr long changesPerStart = 100000; // far more than a start lives to write

struct Acknowledged {
    std::vector<long> changes;
    std::vector<std::string> notices;
};

// Starts the writer from change `first`, kills it after `waitUs`, and returns what it acknowledged.
Acknowledged writeAndKill(const std::filesystem::path& folder, long first, int waitUs) {
    int output[2];
    if (pipe(output) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const std::string firstText = std::to_string(first);
    const std::string countText = std::to_string(changesPerStart);
    const pid_t writer = fork();
    if (writer == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(STORE_WRITER_PATH, STORE_WRITER_PATH, folder.c_str(), firstText.c_str(), countText.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
    kill(writer, SIGKILL);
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

    std::set<std::string> cards, marks;
    int runs = 0;
    int bestScore = -1;
    long next = 0;
    int killedWhileWriting = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
        const Acknowledged acknowledged = writeAndKill(folder, next, wait(random));
        EXPECT_THAT(acknowledged.notices, ::testing::IsEmpty());
        for (const long i : acknowledged.changes) {
            const std::string word = "word" + std::to_string(i);
            if (i % 3 == 0) {
                cards.insert(word);
            } else if (i % 3 == 1) {
                ++runs;
                bestScore = std::max(bestScore, static_cast<int>(i % 30000));
            } else {
                marks.insert("word" + std::to_string(i - 2));
            }
        }
        killedWhileWriting += acknowledged.changes.empty() ? 0 : 1;

        // A change that was written but not acknowledged may be there as well; none may be missing.
        KeptRecords reopened(folder);
        std::vector<std::string> notices;
        reopened.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
        ASSERT_THAT(notices, ::testing::IsEmpty());
        ASSERT_TRUE(reopened.saving());
        std::set<std::string> keptCards, keptMarks;
        for (const OwnCard& card : reopened.ownCards()) {
            keptCards.insert(card.word);
        }
        const std::vector<std::string> remembered = reopened.rememberedWords();
        keptMarks.insert(remembered.begin(), remembered.end());
        ASSERT_TRUE(std::includes(keptCards.begin(), keptCards.end(), cards.begin(), cards.end()));
        ASSERT_TRUE(std::includes(keptMarks.begin(), keptMarks.end(), marks.begin(), marks.end()));
        const std::vector<HighScore> best = reopened.bestRuns();
        if (runs > 0) {
            ASSERT_EQ(best.size(), 1u);
            ASSERT_GE(best[0].runs, runs);
            ASSERT_GE(best[0].score, bestScore);
        }
        if (!acknowledged.changes.empty()) {
            next = acknowledged.changes.back() + 1;
        }
        ASSERT_LT(next, 30000); // scores stay within a run's range
    }
    // Many kills must land while changes are being written (the others land while it starts), or
    // the test proves little.
    EXPECT_GT(killedWhileWriting, kills / 3);
}
