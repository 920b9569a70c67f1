#include "PreviousInstanceGuard.h"

#include "AppTitle.h"
#include "InstanceGuard.h"
#include "ProgramMessageBox.h"

bool passPreviousInstanceGuard(const InstanceGuard& guard, const ProcessEnd& endProcess) {
    if (!guard.anotherCopyRunning()) {
        return true;
    }
    showProgramMessageBox(
        nullptr, QStringLiteral("One instance of %1 is already open.").arg(QString::fromUtf8(AppTitle)),
        MessageButtons::Ok, {QString(), QStringLiteral("MessageAlreadyOpen")});
    endProcess();
    return false;
}
