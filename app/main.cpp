#include "DisplayPlatform.h"
#include "FormSplash.h"
#include "InstanceGuard.h"
#include "MainWindowAtHandOver.h"
#include "ProcessMemory.h"
#include "ShowCentred.h"
#include "TerminalOptions.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    returnLargeBlocksWhenFreed();
    // Before the application object: --help and --version need no display and no instance guard.
    if (const auto status = answerTerminalOptions(argc, argv)) {
        return *status;
    }
    preferXWayland();
    paintWithoutSharedMemory();
    QApplication app(argc, argv);
    nameApplication();
    // Taken as this copy starts and held until the process ends.
    const InstanceGuard guard;
    ProgramParts parts;
    FormSplash splash(guard, mainWindowAtHandOver(parts));
    splash.setWorkAhead(recordsOpenedAhead(parts.records));
    if (!splash.Form_Load()) {
        return 0;
    }
    showCentred(&splash);
    return QApplication::exec();
}
