// The game's start as app/main.cpp makes it, timed: from the launch until the splash window is shown,
// and from the splash timer's hand-over until the main window is shown; then a whole run of the
// picture module, after which the process's peak resident memory is reported.
#include "AppTitle.h"
#include "BenchApplication.h"
#include "CompiledPicture.h"
#include "FormQn.h"
#include "FormSplash.h"
#include "InstanceGuard.h"
#include "ModuleNode.h"
#include "ProcessMemory.h"
#include "QuizGame.h"
#include "SideWindow.h"

#include <QEventLoop>
#include <QIcon>
#include <QRadioButton>
#include <QTimer>

#include <string>

#include <unistd.h>

namespace {

constexpr int settleMs = 50;
const QString runModule = QStringLiteral("m11"); // 605 x 385 chart pictures

// Lets the event loop run for a moment, so that every change of the window is painted.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Answers every question with the first option, as a user clicking through would; the message
// boxes are answered by the hook, so none blocks.
void playWholeRun(FormQn& form) {
    bool resultsShown = false;
    form.setMessageHook([&resultsShown](const QString& text, MessageButtons buttons) {
        resultsShown = resultsShown || text.startsWith(QStringLiteral("Your Score"));
        return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
    });
    QTreeWidgetItem* node = moduleNode(form, runModule);
    auto* firstOption = form.findChild<QRadioButton*>(QStringLiteral("Option1"));
    if (node == nullptr || firstOption == nullptr) {
        failBenchmark("the main window has no picture module node or no Option1");
    }
    form.TreeViewModules_NodeClick(node);
    settle();
    form.pictureStart_Click();
    settle();
    for (int question = 0; question < QuizGame::questionsPerRun; ++question) {
        firstOption->click();
        form.ButtonNext_Click();
        settle();
    }
    if (!resultsShown) {
        failBenchmark("the run did not end with its results");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    returnLargeBlocksWhenFreed();
    BenchApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppTitle));
    QApplication::setDesktopFileName(QStringLiteral("quorvex"));
    QApplication::setWindowIcon(QIcon(readCompiledPicture(QStringLiteral(":/pictures/quorvex.png"))));
    // A name of its own, so that the benchmark and a game being played or tested never refuse each other.
    const InstanceGuard guard(InstanceGuard::defaultName() + "-bench-" + std::to_string(getpid()));
    FormSplash splash(guard);
    if (!splash.Form_Load()) {
        failBenchmark("the splash window's load step did not go on");
    }
    showCentred(&splash);
    const std::int64_t splashShown = app.waitUntilShown(&splash);
    if (splashShown < 0) {
        failBenchmark("the splash window was not shown");
    }
    reportFigure("splash_shown_ms", BenchClock::msSinceLaunch(splashShown));

    if (splash.mainWindow() != nullptr) {
        failBenchmark("the splash timer fired before the benchmark could fire it");
    }
    const std::int64_t fired = BenchClock::nowNanoseconds();
    splash.TimerSplashScreen_Timer();
    const std::int64_t mainShown = app.waitUntilShown(splash.mainWindow());
    if (mainShown < 0) {
        failBenchmark("the main window was not shown");
    }
    reportFigure("main_shown_ms", BenchClock::milliseconds(fired, mainShown));
    // The whole start as the user waits for it, less the two seconds the splash window stays by design.
    reportFigure("start_shown_ms",
                 BenchClock::msSinceLaunch(splashShown) + BenchClock::milliseconds(fired, mainShown));

    playWholeRun(*splash.mainWindow());
    reportFigure("peak_rss_mib", BenchClock::peakResidentMiB());
    return 0;
}
