/*
 * Measures program start-up for a launcher. notify records, per window, the monotonic moment of
 * its first expose after the base class has handled it, and the first firing of one watched timer.
 * waitUntilShown spins a private event loop until that record exists, and notify wakes it through
 * awaitedShown_. BenchClock turns moments into milliseconds since launch, from the launcher's
 * environment value or the kernel's record in /proc/self/stat, and reads memory use from getrusage
 * and /proc/self/statm. reportFigure and failBenchmark write the lines the launcher reads.
 */
#include "BenchApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int showTimeoutMs = 10'000;
constexpr double nsPerMs = 1e6;

std::int64_t clockNanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Field 22 of /proc/self/stat: the start in clock ticks after boot (the boot-time clock). The name in
// field 2 may hold spaces, so the fields are counted after its closing parenthesis.
double msSinceKernelStart(std::int64_t bootMoment) {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Skipping past ") " makes the first field read field 3.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The empty loop reads fields 3 to 22, leaving field 22 in `field`.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    // Ticks become milliseconds: 250 ticks at 100 ticks per second give 2500 ms.
    const double startMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(bootMoment) / nsPerMs - startMs;
}

} // namespace

BenchApplication::BenchApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool BenchApplication::notify(QObject* receiver, QEvent* event) {
    // Only the first firing is kept, because timerFired_ stays -1 until then.
    if (event->type() == QEvent::Timer && receiver == watchedTimer_ && timerFired_ < 0) {
        timerFired_ = BenchClock::nowNanoseconds();
    }
    const bool result = QApplication::notify(receiver, event);
    // After the window has handled the event: the widgets are painted and flushed by then.
    if (event->type() == QEvent::Expose && receiver->isWindowType()) {
        auto* window = static_cast<QWindow*>(receiver);
        if (window->isExposed()) {
            // Only the first expose of a window is timed; later ones reach exposed_ alone.
            if (!firstExposed_.contains(window)) {
                firstExposed_.insert(window, BenchClock::nowNanoseconds());
                if (awaitedShown_) {
                    awaitedShown_();
                }
            }
            if (exposed_) {
                exposed_(window);
            }
        }
    }
    return result;
}

std::int64_t BenchApplication::waitUntilShown(const QWidget* window) {
    return waitUntilShown([window] { return window; });
}

std::int64_t BenchApplication::waitUntilShown(const std::function<const QWidget*()>& find) {
    const auto shownAt = [this, &find]() -> std::int64_t {
        const QWidget* window = find();
        const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
        return handle != nullptr ? firstExposed_.value(handle, -1) : -1;
    };
    if (shownAt() < 0) {
        // A loop of its own: QCoreApplication::exit would also end a message box's loop.
        QEventLoop loop;
        // This runs on every first expose and quits the loop once the awaited window is among
        // them.
        awaitedShown_ = [&loop, &shownAt] {
            if (shownAt() >= 0) {
                loop.quit();
            }
        };
        QTimer::singleShot(showTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The handler holds references to the local loop, so it must not outlive this block.
        awaitedShown_ = nullptr;
    }
    return shownAt();
}

namespace BenchClock {

std::int64_t nowNanoseconds() {
    return clockNanoseconds(CLOCK_MONOTONIC);
}

double msSinceLaunch(std::int64_t moment) {
    if (const char* launched = std::getenv("QUORVEX_BENCH_LAUNCH_NS")) {
        // The launcher's value is read as decimal nanoseconds on the monotonic clock.
        return milliseconds(std::strtoll(launched, nullptr, 10), moment);
    }
    // This moves `moment` onto the boot-time clock by subtracting the time elapsed since it from
    // the boot-time clock now.
    const std::int64_t bootMoment = clockNanoseconds(CLOCK_BOOTTIME) - (nowNanoseconds() - moment);
    return msSinceKernelStart(bootMoment);
}

double milliseconds(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / nsPerMs;
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

double residentMiB() {
    // The second field of /proc/self/statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    statm >> size >> resident;
    // Pages times the page size: 25600 pages of 4096 bytes give 100 MiB.
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace BenchClock

void reportFigure(const char* name, double value) {
    std::printf("figure %s %.4f\n", name, value);
    std::fflush(stdout);
}

void failBenchmark(const char* what) {
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    std::exit(1);
}
