#pragma once

#include <QApplication>
#include <QHash>

#include <cstdint>

class QWindow;

// The application object of the start-up benchmarks: it notes when each window has handled its first
// expose, which is when Qt Widgets paints the window and hands the pixels to the display server.
class BenchApplication : public QApplication {
public:
    BenchApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the event loop until `window` has been exposed and painted, at most ten seconds; returns
    // that moment on the monotonic clock in nanoseconds, or -1 when it did not happen in time.
    std::int64_t waitUntilShown(const QWidget* window);

private:
    QHash<const QWindow*, std::int64_t> firstExposed_;
    const QWindow* awaited_ = nullptr;
};

// The benchmark's clock and report lines, shared by the programs the launcher starts.
namespace BenchClock {

std::int64_t nowNanoseconds(); // CLOCK_MONOTONIC

// Milliseconds from this process's launch until `moment`. The launcher passes the moment it started
// the process, taken just before fork and exec; without it, the kernel's record of the process's
// start serves, in clock ticks.
double msSinceLaunch(std::int64_t moment);

double milliseconds(std::int64_t from, std::int64_t to);

// Peak resident memory of this process so far, in MiB.
double peakResidentMiB();

} // namespace BenchClock

// One line "figure NAME VALUE" on standard output for the launcher.
void reportFigure(const char* name, double value);
// A failure the launcher shows; the process then exits with status 1.
[[noreturn]] void failBenchmark(const char* what);
