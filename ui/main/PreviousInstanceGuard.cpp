/*
 * Shows a modal notice when the guard found another copy, then ends the process through the given
 * function.
 */
#include "PreviousInstanceGuard.h"

#include "AppTitle.h"
#include "InstanceGuard.h"
#include "PlainMessageButtons.h"

#include <QMessageBox>

bool passPreviousInstanceGuard(const InstanceGuard& guard, const ProcessEnd& endProcess) {
    if (!guard.anotherCopyRunning()) {
        return true;
    }
    QMessageBox message(
        QMessageBox::NoIcon, QString::fromUtf8(AppTitle),
        QStringLiteral("One instance of %1 is already open.").arg(QString::fromUtf8(AppTitle)),
        QMessageBox::NoButton);
    setPlainStandardButtons(message, QMessageBox::Ok);
    message.setObjectName(QStringLiteral("MessageAlreadyOpen"));
    // The notice blocks until dismissed, and only then does the process end; false is reached only
    // when `endProcess` returns.
    message.exec();
    endProcess();
    return false;
}
