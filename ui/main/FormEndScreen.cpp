/*
 * Shows a fixed-size frameless picture and ends the process when its timer first fires. The
 * constructor only prepares the picture and the timer; Form_Load must be called next, and the
 * countdown starts only if the previous-instance guard lets it through.
 */
#include "FormEndScreen.h"

#include "CompiledPicture.h"
#include "LayoutQt.h"
#include "PreviousInstanceGuard.h"
#include "StartEndLayout.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int closingInterval = 2000; // ms
const QSize pictureSize(393, 454);

// No frame and, being a splash window to the desktop, no task-bar entry.
constexpr Qt::WindowFlags closingFlags = Qt::SplashScreen | Qt::FramelessWindowHint;

} // namespace

FormEndScreen::FormEndScreen(const InstanceGuard& guard, ProcessEnd endProcess, QWidget* parent)
    : InertWindow(closingFlags, parent), guard_(guard), endProcess_(std::move(endProcess)),
      background_(compiledPicture(QStringLiteral(":/pictures/endscreen.bmp"), pictureSize)) {
    setObjectName(QStringLiteral("FormEndScreen"));
    setFixedSize(LayoutQt::size(Layout::FormEndScreen::window));
    setAutoFillBackground(true); // the system window background below the picture's last row
    TimerendScreen = new QTimer(this);
    TimerendScreen->setObjectName(QStringLiteral("TimerendScreen"));
    TimerendScreen->setInterval(closingInterval);
    connect(TimerendScreen, &QTimer::timeout, this, &FormEndScreen::TimerendScreen_Timer);
}

bool FormEndScreen::Form_Load() {
    // On a refusal the timer is never started, so the timer never ends the process.
    if (!passPreviousInstanceGuard(guard_, endProcess_)) {
        return false;
    }
    TimerendScreen->start();
    return true;
}

void FormEndScreen::TimerendScreen_Timer() {
    // Stopped first so that, should endProcess_ return as a test's may, the timeout does not fire
    // again.
    TimerendScreen->stop();
    endProcess_();
}

void FormEndScreen::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_);
}
