// The records' file of a long-standing player: 100,000 kept answers over a year and 5,000 scheduled
// cards. Prints how long the start's read, the progress queries, the history's export pass and one
// kept answer or grade take, and the peak memory, beside an empty store; then the peak memory of a
// start over a file holding one own card of 20,000,000 characters. Figures only, no pass or fail.
//
//   bench_store
#include "BenchTiming.h"
#include "HistoryCsv.h"
#include "KeptRecords.h"
#include "RecordsFiles.h"
#include "SeedAnswers.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using SeedAnswers::answers;
using SeedAnswers::cards;

// The peak resident memory of this process so far, in KiB.
long peakKiB() {
    // Reads VmHWM, the process's peak resident set in kB, from /proc/self/status. Returns -1 if
    // the line is not found.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // rfind with position 0 only matches at the start, so this is a prefix test.
        if (line.rfind("VmHWM:", 0) == 0) {
            // strtol skips the spaces after the six-character "VmHWM:" prefix and stops at the "
            // kB" unit.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

using BenchTiming::median;
using BenchTiming::print;

// Peak memory is a high-water mark for the whole process, so the growth printed at the end counts
// only memory beyond every earlier peak, including those of a previous measure.
void measure(const char* name, const fs::path& folder) {
    std::printf("%s\n", name);
    const long before = peakKiB();
    // Each of the five repetitions opens the records and closes them again, so the figure is a
    // complete open and close.
    print("start's read (open)", median([&folder] { KeptRecords records(folder); }, 5));
    print("  of which the file's check",
          median(
              [&folder] {
                  // A separate read-only connection that times only SQLite's quick_check, the part
                  // of the open that checks the file.
                  SQLite::Database db(RecordsFiles::databaseFile(folder).string(), SQLite::OPEN_READONLY);
                  db.exec("PRAGMA quick_check");
              },
              5));
    KeptRecords records(folder);
    print("progress by module and level", median([&records] { records.progressByModule(); }));
    print("progress of the last 30 days", median([&records] { records.progressByDay("2026-05-11"); }));
    // Goes through every card schedule and counts those due on or before day 20630; the (void)
    // keeps the unused count from drawing a warning.
    print("the day's due cards", median([&records] {
              int dueToday = 0;
              for (const auto& [card, schedule] : records.cardSchedules()) {
                  dueToday += schedule.dueDay <= 20630 ? 1 : 0;
              }
              (void)dueToday;
          }));
    std::size_t rows = 0;
    print("history read", median(
                              [&records, &rows] {
                                  rows = 0;
                                  // The visitor only counts rows, so this times reading and
                                  // delivering the history without formatting it.
                                  records.history([&rows](const HistoryRow&) { ++rows; });
                              },
                              3));
    std::size_t bytes = 0;
    print("history as CSV",
          median(
              [&records, &bytes] {
                  bytes = 0;
                  // Formats each history row as CSV and adds up its length; bytes is reset at the
                  // start of each pass, so the printed total is that of a single pass.
                  records.history([&bytes](const HistoryRow& row) { bytes += HistoryCsv::row(row).size(); });
              },
              3));
    // Opens one run for all timed answers to join. The timestamp is the same value as
    // SeedAnswers::lastAnswerAt.
    const std::int64_t run = records.openRun({0, 1781006400, "2026-06-09", 3, 1, 10, RunEnd::Open});
    std::int16_t position = 0;
    print("one answer kept, with its commit",
          median(
              [&records, run, &position] {
                  // position increases with every call, so each repetition keeps a new answer
                  // rather than repeating one already kept.
                  records.recordAnswer(
                      {run, position++, 1781006400, "2026-06-09", "bank:3/1/7", 2, AnswerMark::Right, 4.5});
              },
              50));
    int grade = 0;
    print("one grade kept, with its commit",
          median(
              [&records, &grade] {
                  // A new card name on each call, "word0", "word1" and so on, so every repetition
                  // writes a card's first review.
                  const CardKey card{CardKey::Origin::BuiltIn, "word" + std::to_string(grade++)};
                  records.keepReview(
                      card, {CardState::Review, 9, 5, 20640, 20630, 20500, 4, 0},
                      {card, 20630, 1781006400, Grade::Good, 10, CardState::Review, 5.5, 5, 9, 5});
              },
              50));
    std::printf("  CSV of the history: %zu bytes; peak memory grew by %ld KiB\n", bytes, peakKiB() - before);
}

// The peak memory of a start over a file with one own card of `characters`, in a child process.
long peakOfStartWithWord(const fs::path& folder, std::size_t characters) {
    // The records are made first so that the file exists, then one own card whose word is
    // `characters` copies of 'w' is inserted. The inner scope closes that connection before the
    // fork.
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
    // The start is measured in a child process, so the records it opens and the memory they take
    // end with the child. The child sends its peak back through the pipe.
    const pid_t child = fork();
    if (child == 0) {
        KeptRecords records(folder);
        const long peak = peakKiB();
        if (write(pipeEnds[1], &peak, sizeof peak) != sizeof peak) {
            _exit(1);
        }
        // _exit ends the child without running the parent's atexit handlers or flushing its stdio
        // buffers a second time.
        _exit(0);
    }
    long peak = -1;
    // If the child exits before writing, the read comes up short and the figure stays -1.
    if (read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) {
        peak = -1;
    }
    // Waits for the child so that no finished child is left unreaped before the next measure.
    waitpid(child, nullptr, 0);
    return peak;
}

} // namespace

int main() {
    // The pid in the folder name keeps runs of this benchmark started at the same time apart.
    const fs::path home = fs::temp_directory_path() / ("quorvex-bench-store-" + std::to_string(getpid()));
    fs::create_directories(home);
    measure("empty store", home / "empty");
    // Seeding happens only after the empty store has been measured, so "empty" is a freshly
    // created file.
    SeedAnswers::seed(home / "full");
    std::printf("%d answers, %d cards: %ld KiB on disk\n", answers, cards,
                static_cast<long>(fs::file_size(RecordsFiles::databaseFile(home / "full")) / 1024));
    measure("100,000 answers", home / "full");
    std::printf(
        "peak memory of a start: own card of 10 characters %ld KiB, of 20,000,000 characters %ld KiB\n",
        peakOfStartWithWord(home / "short", 10), peakOfStartWithWord(home / "long", 20000000));
    // Removes the empty, full, short and long stores in one call.
    fs::remove_all(home);
    return 0;
}
