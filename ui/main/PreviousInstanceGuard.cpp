#include "PreviousInstanceGuard.h"

#include "InstanceGuard.h"
#include "ProgramMessageBox.h"

bool passPreviousInstanceGuard(const InstanceGuard& guard, const ProcessEnd& endProcess) {
    if (!guard.anotherCopyRunning()) {
        return true;
    }
    showProgramMessageBox(nullptr, QStringLiteral("One instance of Quor-vex 4.0 is already open."),
                          MessageButtons::Ok, {QString(), QStringLiteral("MessageAlreadyOpen")});
    endProcess();
    return false;
}
