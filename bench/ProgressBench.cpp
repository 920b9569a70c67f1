// The progress window over a long-standing player's records (100,000 kept answers in the records'
// file): how long it takes to open and paint, beside an empty store. Figures only, no pass or fail.
//
//   QT_QPA_PLATFORM=offscreen bench_progress
#include "BenchTiming.h"
#include "FormProgress.h"
#include "KeptRecords.h"
#include "SeedAnswers.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using BenchTiming::median;
using BenchTiming::print;
using BenchTiming::Timing;

void measure(const char* name, const fs::path& folder) {
    KeptRecords records(folder);
    const QDate today = QDateTime::fromSecsSinceEpoch(SeedAnswers::lastAnswerAt).date();
    // The window made, read from the records and drawn whole, as on opening it.
    const Timing open = median([&] {
        FormProgress window(records, nullptr, today);
        window.grab();
    });
    FormProgress window(records, nullptr, today);
    const Timing read = median([&] { window.refresh(); });
    const Timing byModule = median([&] { records.progressByModule(); });
    const std::string firstDay =
        today.addDays(1 - FormProgress::chartDays).toString(Qt::ISODate).toStdString();
    const Timing byDay = median([&] { records.progressByDay(firstDay); });
    const Timing paint = median([&] { window.grab(); });
    std::printf("%s\n", name);
    print("open and paint", open);
    print("  reading the records", read);
    print("    of which progress by module", byModule);
    print("    of which the last 30 days", byDay);
    print("  painting", paint);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const fs::path home = fs::temp_directory_path() / ("quorvex-bench-progress-" + std::to_string(getpid()));
    fs::create_directories(home);
    measure("empty store", home / "empty");
    SeedAnswers::seed(home / "full");
    measure("100,000 answers", home / "full");
    fs::remove_all(home);
    return 0;
}
