#pragma once

#include <QApplication>
#include <QHash>

#include <cstdint>
#include <functional>

class QWindow;

// The application object of the start-up benchmarks: it notes when each window has handled its first
// expose, which is when Qt Widgets paints the window and hands the pixels to the display server, and
// when a watched timer first fires.
class BenchApplication : public QApplication {
public:
    BenchApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the event loop until `window` has been exposed and painted, at most ten seconds; returns
    // that moment on the monotonic clock in nanoseconds, or -1 when it did not happen in time.
    std::int64_t waitUntilShown(const QWidget* window);
    // The same for the window `find` names once it exists: a window that the program itself creates
    // later, from a timer of its own.
    std::int64_t waitUntilShown(const std::function<const QWidget*()>& find);

    // Notes the moment `timer` first fires, before its handler runs.
    void watchTimer(const QObject* timer) { watchedTimer_ = timer; }
    std::int64_t timerFired() const { return timerFired_; }

    // Called whenever a window becomes exposed, after it has been painted.
    void setExposedHandler(std::function<void(QWindow*)> handler) { exposed_ = std::move(handler); }

private:
    QHash<const QWindow*, std::int64_t> firstExposed_;
    std::function<void()> awaitedShown_;
    const QObject* watchedTimer_ = nullptr;
    std::int64_t timerFired_ = -1;
    std::function<void(QWindow*)> exposed_;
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
// Resident memory of this process now, in MiB.
double residentMiB();

} // namespace BenchClock

// One line "figure NAME VALUE" on standard output for the launcher.
void reportFigure(const char* name, double value);
// A failure the launcher shows; the process then exits with status 1.
[[noreturn]] void failBenchmark(const char* what);
