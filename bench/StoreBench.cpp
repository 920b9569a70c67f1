// The records' file of a long-standing player: 100,000 kept answers over a year and 5,000 scheduled
// cards. Prints how long the start's read, the progress queries, the history's export pass and one
// kept answer or grade take, and the peak memory, beside an empty store; then the peak memory of a
// start over a file holding one own card of 20,000,000 characters. Figures only, no pass or fail.
//
//   bench_store
#include "HistoryCsv.h"
#include "KeptRecords.h"
#include "RecordsFiles.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int answers = 100000;
constexpr int runLength = 10;
constexpr int cards = 5000;
constexpr int repeats = 20;

// The peak resident memory of this process so far, in KiB.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median time of `work` over `times` runs, in milliseconds: by the clock on the wall (which
// counts the waits for the disk, and for the processor on a shared machine) and of processor time.
struct Timing {
    double wall = 0;
    double cpu = 0;
};
Timing median(const std::function<void()>& work, int times = repeats) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        const double cpuStart = cpuMs();
        work();
        cpu.push_back(cpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void print(const char* what, Timing timing) {
    std::printf("  %-34s %9.2f ms %9.2f ms CPU\n", what, timing.wall, timing.cpu);
}

void seed(const fs::path& folder) {
    KeptRecords{folder};
    SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    std::mt19937 random(24);
    SQLite::Statement run(
        db, "INSERT INTO runs (started_at, day, module, level, length, ended) VALUES (?, ?, ?, ?, ?, 1)");
    SQLite::Statement answer(
        db, "INSERT INTO answers (run_id, position, answered_at, day, module, level, question, "
            "chosen, mark, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::int64_t yearAgo = 1781006400 - 365LL * 86400;
    for (int r = 0; r < answers / runLength; ++r) {
        const std::int64_t started = yearAgo + r * (365LL * 86400 / (answers / runLength));
        char day[16];
        const std::time_t when = started;
        std::tm local{};
        localtime_r(&when, &local);
        std::strftime(day, sizeof day, "%Y-%m-%d", &local);
        const int module = 1 + static_cast<int>(random() % 40);
        const int level = static_cast<int>(random() % 3);
        run.bind(1, started);
        run.bind(2, day);
        run.bind(3, module);
        run.bind(4, level);
        run.bind(5, runLength);
        run.exec();
        run.reset();
        const std::int64_t id = db.getLastInsertRowid();
        for (int p = 0; p < runLength; ++p) {
            const int mark = static_cast<int>(random() % 4);
            answer.bind(1, id);
            answer.bind(2, p);
            answer.bind(3, started + p * 10);
            answer.bind(4, day);
            answer.bind(5, module);
            answer.bind(6, level);
            answer.bind(7, "bank:" + std::to_string(module) + "/" + std::to_string(level) + "/" +
                               std::to_string(random() % 200));
            if (mark <= 1) {
                answer.bind(8, static_cast<int>(random() % 4));
            } else {
                answer.bind(8);
            }
            answer.bind(9, mark);
            answer.bind(10, 1.0 + static_cast<double>(random() % 300) / 10);
            answer.exec();
            answer.reset();
        }
    }
    SQLite::Statement schedule(db, "INSERT INTO card_schedules VALUES (?, 5.5, 5, ?, 1781006400, 3, 0, 2)");
    for (int c = 0; c < cards; ++c) {
        schedule.bind(1, "deck:word" + std::to_string(c));
        schedule.bind(2, 20600 + c % 60);
        schedule.exec();
        schedule.reset();
    }
    transaction.commit();
}

void measure(const char* name, const fs::path& folder) {
    std::printf("%s\n", name);
    const long before = peakKiB();
    print("start's read (open)", median([&folder] { KeptRecords records(folder); }, 5));
    print("  of which the file's check",
          median(
              [&folder] {
                  SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READONLY);
                  db.exec("PRAGMA quick_check");
              },
              5));
    KeptRecords records(folder);
    print("progress by module and level", median([&records] { records.progressByModule(); }));
    print("progress of the last 30 days", median([&records] { records.progressByDay("2026-05-11"); }));
    print("the day's due cards", median([&records] {
              int dueToday = 0;
              for (const CardScheduleRecord& schedule : records.cardSchedules()) {
                  dueToday += schedule.dueDay <= 20630 ? 1 : 0;
              }
              (void)dueToday;
          }));
    std::size_t rows = 0;
    print("history read", median(
                              [&records, &rows] {
                                  rows = 0;
                                  records.history([&rows](const HistoryRow&) { ++rows; });
                              },
                              3));
    std::size_t bytes = 0;
    print("history as CSV",
          median(
              [&records, &bytes] {
                  bytes = 0;
                  records.history([&bytes](const HistoryRow& row) { bytes += HistoryCsv::row(row).size(); });
              },
              3));
    const std::int64_t run = records.openRun({0, 1781006400, "2026-06-09", 3, 1, 10, RunEnd::Open});
    std::int16_t position = 0;
    print("one answer kept, with its commit",
          median(
              [&records, run, &position] {
                  records.recordAnswer(
                      {run, position++, 1781006400, "2026-06-09", "bank:3/1/7", 2, AnswerMark::Right, 4.5});
              },
              10));
    int grade = 0;
    print("one grade kept, with its commit",
          median(
              [&records, &grade] {
                  const std::string card = "deck:word" + std::to_string(grade++);
                  records.recordReview({card, 9, 5, 20640, 1781006400, 4, 0, 2},
                                       {card, 1781006400, 3, 10, 5.5, 5, 9, 5});
              },
              10));
    std::printf("  CSV of the history: %zu bytes; peak memory grew by %ld KiB\n", bytes, peakKiB() - before);
}

// The peak memory of a start over a file with one own card of `characters`, in a child process.
long peakOfStartWithWord(const fs::path& folder, std::size_t characters) {
    KeptRecords{folder};
    {
        SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READWRITE);
        SQLite::Statement add(db, "INSERT INTO own_cards (word, meaning, example) VALUES (?, 'm', '')");
        add.bind(1, std::string(characters, 'w'));
        add.exec();
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        KeptRecords records(folder);
        const long peak = peakKiB();
        if (write(pipeEnds[1], &peak, sizeof peak) != sizeof peak) {
            _exit(1);
        }
        _exit(0);
    }
    long peak = -1;
    if (read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) {
        peak = -1;
    }
    waitpid(child, nullptr, 0);
    return peak;
}

} // namespace

int main() {
    const fs::path home = fs::temp_directory_path() / ("quorvex-bench-store-" + std::to_string(getpid()));
    fs::create_directories(home);
    measure("empty store", home / "empty");
    seed(home / "full");
    std::printf("%d answers, %d cards: %ld KiB on disk\n", answers, cards,
                static_cast<long>(fs::file_size(RecordsFiles::databaseFile(home / "full")) / 1024));
    measure("100,000 answers", home / "full");
    std::printf(
        "peak memory of a start: own card of 10 characters %ld KiB, of 20,000,000 characters %ld KiB\n",
        peakOfStartWithWord(home / "short", 10), peakOfStartWithWord(home / "long", 20000000));
    fs::remove_all(home);
    return 0;
}
