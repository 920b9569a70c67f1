#pragma once

#include "InertWindow.h"
#include "ProcessEnd.h"

#include <functional>
#include <memory>

class FormEndScreen;
class FormQn;
class InstanceGuard;
class QLabel;
class QTimer;

// The start-up window: refuses a second copy of the program, otherwise shows its picture for two
// seconds, then creates and shows the main window and hides itself. It lives, hidden, until the
// process ends, and it shows the closing window when the user leaves the main window.
class FormSplash : public InertWindow {
    Q_OBJECT

public:
    // Makes the main window at the hand-over, over what the program hands it.
    using MainWindowMaker = std::function<std::unique_ptr<FormQn>()>;

    // `endProcess` ends the process for the guard here and for the closing window.
    FormSplash(const InstanceGuard& guard, MainWindowMaker makeMainWindow,
               ProcessEnd endProcess = endProcessNow, QWidget* parent = nullptr);
    ~FormSplash() override;

    // The load step: the previous-instance guard, then TimerSplashScreen starts. False when the
    // guard refused (the process has ended unless a test's endProcess returned).
    bool Form_Load();
    // The hand-over to the main window.
    void TimerSplashScreen_Timer();
    // Creates the closing window if it does not exist, runs its load step and shows it.
    void showEndScreen();

    // Work for the hand-over that is no part of the quiz, done while the splash window shows, once its
    // picture is on screen: the main window's pictures and fonts are read then, and `more` is done.
    void setWorkAhead(std::function<void()> more) { workAhead_ = std::move(more); }

    FormQn* mainWindow() const { return mainWindow_.get(); }
    FormEndScreen* endScreen() const { return endScreen_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void workAhead();
    void letGoOfWindow();

    const InstanceGuard& guard_;
    ProcessEnd endProcess_;
    MainWindowMaker makeMainWindow_;
    std::function<void()> workAhead_;
    bool workAheadQueued_ = false;
    QLabel* ImageSplash = nullptr;
    QTimer* TimerSplashScreen = nullptr;
    std::unique_ptr<FormQn> mainWindow_;
    std::unique_ptr<FormEndScreen> endScreen_;
};
