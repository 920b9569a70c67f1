#include "AppTitle.h"
#include "FormSplash.h"
#include "InstanceGuard.h"
#include "SideWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppTitle));
    // Taken as this copy starts and held until the process ends.
    const InstanceGuard guard;
    FormSplash splash(guard);
    if (!splash.Form_Load()) {
        return 0;
    }
    showCentred(&splash);
    return QApplication::exec();
}
