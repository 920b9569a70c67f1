// The floor for any Qt Widgets program on this machine: a window with one label. Reports the same
// figures as the game's start: from the launch until its window is shown, its peak resident memory
// then, and the time to create and show a second such window in the running program (the floor of
// the splash window's hand-over to the main window).
#include "BenchApplication.h"

#include <QLabel>

int main(int argc, char* argv[]) {
    BenchApplication app(argc, argv);
    QLabel window(QStringLiteral("Quor-vex 4.0"));
    window.show();
    const std::int64_t shown = app.waitUntilShown(&window);
    if (shown < 0) {
        failBenchmark("the window was not shown");
    }
    reportFigure("window_shown_ms", BenchClock::msSinceLaunch(shown));
    reportFigure("peak_rss_mib", BenchClock::peakResidentMiB());

    const std::int64_t created = BenchClock::nowNanoseconds();
    QLabel second(QStringLiteral("Quor-vex 4.0"));
    second.show();
    const std::int64_t secondShown = app.waitUntilShown(&second);
    if (secondShown < 0) {
        failBenchmark("the second window was not shown");
    }
    reportFigure("second_window_shown_ms", BenchClock::milliseconds(created, secondShown));
    return 0;
}
