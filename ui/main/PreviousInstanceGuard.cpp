#include "PreviousInstanceGuard.h"

#include "AppTitle.h"
#include "InstanceGuard.h"
#include "PlainMessageButtons.h"

#include <QMessageBox>

bool passPreviousInstanceGuard(const InstanceGuard& guard, const ProcessEnd& endProcess) {
    if (!guard.anotherCopyRunning()) {
        return true;
    }
    QMessageBox message(QMessageBox::NoIcon, QString::fromUtf8(AppTitle),
                        QStringLiteral("One instance of Quor-vex 4.0 is already open."),
                        QMessageBox::NoButton);
    setPlainStandardButtons(message, QMessageBox::Ok);
    message.setObjectName(QStringLiteral("MessageAlreadyOpen"));
    message.exec();
    endProcess();
    return false;
}
