#include "FormSplash.h"

#include "CompiledPicture.h"
#include "FormEndScreen.h"
#include "FormQn.h"
#include "LayoutQt.h"
#include "MainWindowAhead.h"
#include "PreviousInstanceGuard.h"
#include "ShowCentred.h"
#include "StartEndLayout.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int splashInterval = 2000; // ms
constexpr int lastWaitMs = 100;
const QSize pictureSize(400, 256);

// A tool window has no task-bar entry; without a frame it also has no title bar to close it by.
constexpr Qt::WindowFlags splashFlags = Qt::Tool | Qt::FramelessWindowHint;

} // namespace

FormSplash::FormSplash(const InstanceGuard& guard, MainWindowMaker makeMainWindow, ProcessEnd endProcess,
                       QWidget* parent)
    : InertWindow(splashFlags, parent), guard_(guard), endProcess_(std::move(endProcess)),
      makeMainWindow_(std::move(makeMainWindow)) {
    setObjectName(QStringLiteral("formSplash"));
    setFixedSize(LayoutQt::size(Layout::FormSplash::window));
    // ImageSplash covers the whole client area, so the window's own copy of the picture as its
    // background could never be seen and is left out.
    ImageSplash = new QLabel(this);
    ImageSplash->setObjectName(LayoutQt::name(Layout::FormSplash::ImageSplash));
    ImageSplash->setGeometry(LayoutQt::rect(Layout::FormSplash::ImageSplash));
    ImageSplash->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImageSplash->setPixmap(compiledPicture(QStringLiteral(":/pictures/splash.gif"), pictureSize));

    TimerSplashScreen = new QTimer(this);
    TimerSplashScreen->setObjectName(QStringLiteral("TimerSplashScreen"));
    TimerSplashScreen->setInterval(splashInterval);
    // Fires once, on the two seconds: a coarse timer may fire up to 5 % off them.
    TimerSplashScreen->setSingleShot(true);
    TimerSplashScreen->setTimerType(Qt::PreciseTimer);
    connect(TimerSplashScreen, &QTimer::timeout, this, &FormSplash::TimerSplashScreen_Timer);
}

FormSplash::~FormSplash() = default;

bool FormSplash::Form_Load() {
    // The timer starts only once the guard has passed, so that a refused copy never shows the
    // main window behind its message.
    if (!passPreviousInstanceGuard(guard_, endProcess_)) {
        return false;
    }
    TimerSplashScreen->start();
    // The kernel may end a wait up to 0.1 % late, 2 ms of the two seconds: the event loop, woken
    // shortly before the end, waits the rest in a short wait, which ends on time.
    QTimer::singleShot(splashInterval - lastWaitMs, Qt::PreciseTimer, this, [] {});
    return true;
}

void FormSplash::TimerSplashScreen_Timer() {
    TimerSplashScreen->stop();
    mainWindow_ = makeMainWindow_();
    connect(mainWindow_.get(), &FormQn::exitConfirmed, this, &FormSplash::showEndScreen);
    mainWindow_->show();
    // Hidden only after the main window shows, so that a window of the program is always on screen.
    hide();
    // The splash window is never shown again; its picture and its window on the X server (with the
    // shared-memory image behind it) would only hold memory for the whole run. They go once the main
    // window has been painted, so as not to keep it from the screen.
    mainWindow_->installEventFilter(this);
}

bool FormSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_.get() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so that the main window's paint reaches the screen first.
        QTimer::singleShot(0, this, &FormSplash::letGoOfWindow);
    }
    return false;
}

void FormSplash::letGoOfWindow() {
    ImageSplash->clear();
    destroy();
}

void FormSplash::paintEvent(QPaintEvent* event) {
    InertWindow::paintEvent(event);
    if (!workAheadQueued_ && TimerSplashScreen->isActive()) {
        workAheadQueued_ = true;
        // Queued, so that the picture reaches the screen first.
        QTimer::singleShot(0, this, &FormSplash::workAhead);
    }
}

void FormSplash::workAhead() {
    if (!TimerSplashScreen->isActive()) {
        return; // handed over already
    }
    readMainWindowAhead();
    if (workAhead_) {
        workAhead_();
    }
}

void FormSplash::showEndScreen() {
    if (endScreen_ == nullptr) {
        endScreen_ = std::make_unique<FormEndScreen>(guard_, endProcess_);
        if (!endScreen_->Form_Load()) {
            return;
        }
    }
    showCentred(endScreen_.get());
}
