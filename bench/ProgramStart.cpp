// The game's start as app/main.cpp makes it, timed: from the launch until the splash window is shown,
// and from then until the splash window's own timer has handed over to the main window and the main
// window is shown; then a whole run of the picture module, played through the real message boxes,
// after which the process's peak resident memory is reported. With `--runs N` it then plays N - 1
// more runs the same way and reports the resident memory after the first and after the last.
#include "BenchApplication.h"
#include "DisplayPlatform.h"
#include "FormQn.h"
#include "FormSplash.h"
#include "InstanceGuard.h"
#include "MainWindowAtHandOver.h"
#include "MessageBoxPresser.h"
#include "ProcessMemory.h"
#include "QuizGame.h"
#include "ShowCentred.h"
#include "TreeNodes.h"

#include <QEventLoop>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int settleMs = 50;
const QString runModule = QStringLiteral("m11"); // 605 x 385 chart pictures

// Lets the event loop run for a moment, so that every change of the window is painted.
void settle(bool wait) {
    if (!wait) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// A run as a user clicking through meets every kind of box: Next before choosing ("Please select an
// option.", OK), Quit thought better of (OK/Cancel, Cancel), the first question skipped (Yes/No,
// Yes), the second answered with its first option, and the results (OK). The boxes are the real ones,
// answered by the presser.
void playWholeRun(FormQn& form, const MessageBoxPresser& presser, bool wait) {
    QTreeWidgetItem* node = treeNode(form, runModule);
    auto* firstOption = form.findChild<QRadioButton*>(QStringLiteral("Option1"));
    if (node == nullptr || firstOption == nullptr) {
        failBenchmark("the main window has no picture module node or no Option1");
    }
    const int pressedBefore = presser.pressed();
    form.TreeViewModules_NodeClick(node);
    settle(wait);
    form.pictureStart_Click();
    settle(wait);
    form.ButtonNext_Click();
    form.ButtonQuit_Click();
    form.ButtonSkip_Click();
    settle(wait);
    firstOption->click();
    form.ButtonNext_Click();
    settle(wait);
    if (presser.pressed() - pressedBefore != 4 ||
        !presser.lastText().startsWith(QStringLiteral("Your Score"))) {
        failBenchmark("the run did not go through its four boxes to its results");
    }
    form.LabelHere_Click();
}

int runsAsked(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            return std::atoi(argv[i + 1]);
        }
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    returnLargeBlocksWhenFreed();
    paintWithoutSharedMemory();
    BenchApplication app(argc, argv);
    const int runs = runsAsked(argc, argv);
    nameApplication();
    // A name of its own, so that the benchmark and a game being played or tested never refuse each other.
    const InstanceGuard guard(InstanceGuard::defaultName() + "-bench-" + std::to_string(getpid()));
    ProgramParts parts;
    FormSplash splash(guard, mainWindowAtHandOver(parts));
    splash.setWorkAhead(recordsOpenedAhead(parts.records));
    app.watchTimer(splash.findChild<QTimer*>(QStringLiteral("TimerSplashScreen")));
    if (!splash.Form_Load()) {
        failBenchmark("the splash window's load step did not go on");
    }
    showCentred(&splash);
    const std::int64_t splashShown = app.waitUntilShown(&splash);
    if (splashShown < 0) {
        failBenchmark("the splash window was not shown");
    }
    reportFigure("splash_shown_ms", BenchClock::msSinceLaunch(splashShown));

    // The splash timer hands over by itself, as it does for the user.
    const std::int64_t mainShown = app.waitUntilShown([&splash] { return splash.mainWindow(); });
    if (mainShown < 0 || app.timerFired() < 0) {
        failBenchmark("the main window was not shown");
    }
    reportFigure("splash_to_main_ms", BenchClock::milliseconds(splashShown, mainShown));
    reportFigure("main_shown_ms", BenchClock::milliseconds(app.timerFired(), mainShown));
    // The whole start as the user waits for it, less the two seconds the splash window stays by design.
    reportFigure("start_shown_ms", BenchClock::msSinceLaunch(mainShown) - 2000.0);

    FormQn& form = *splash.mainWindow();
    const MessageBoxPresser presser(app);
    playWholeRun(form, presser, true);
    reportFigure("peak_rss_mib", BenchClock::peakResidentMiB());
    if (runs > 1) {
        const double afterOne = BenchClock::residentMiB();
        for (int run = 1; run < runs; ++run) {
            playWholeRun(form, presser, false);
        }
        settle(true);
        const double afterAll = BenchClock::residentMiB();
        reportFigure("rss_after_one_run_mib", afterOne);
        reportFigure("rss_after_runs_mib", afterAll);
        reportFigure("rss_growth_mib", afterAll - afterOne);
        reportFigure("boxes_pressed", presser.pressed());
    }
    return 0;
}
