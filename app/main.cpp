#include "AppTitle.h"
#include "CompiledPicture.h"
#include "DisplayPlatform.h"
#include "FormSplash.h"
#include "InstanceGuard.h"
#include "MainWindowAtHandOver.h"
#include "ProcessMemory.h"
#include "ShowCentred.h"
#include "TerminalOptions.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[]) {
    returnLargeBlocksWhenFreed();
    // Before the application object: --help and --version need no display and no instance guard.
    if (const auto status = answerTerminalOptions(argc, argv)) {
        return *status;
    }
    preferXWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppTitle));
    // The desktop matches the windows to the installed menu entry by its name; window lists that
    // do not look the entry up show the windows' own icon.
    QApplication::setDesktopFileName(QStringLiteral("quorvex"));
    QApplication::setWindowIcon(QIcon(readCompiledPicture(QStringLiteral(":/pictures/quorvex.png"))));
    // Taken as this copy starts and held until the process ends.
    const InstanceGuard guard;
    // What the main window is given at the hand-over, declared before the splash window so that it
    // outlives the main window. The bank stays empty until the main window's load step fills it.
    QuestionBank bank;
    SystemRandomSource random;
    std::unique_ptr<KeptRecords> records;
    FormSplash splash(guard, mainWindowAtHandOver(bank, random, records));
    splash.setWorkAhead(recordsOpenedAhead(records));
    if (!splash.Form_Load()) {
        return 0;
    }
    showCentred(&splash);
    return QApplication::exec();
}
