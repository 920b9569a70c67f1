#pragma once

#include "InertWindow.h"
#include "ProcessEnd.h"

#include <QPixmap>

class InstanceGuard;
class QTimer;

// The closing window: a frameless picture shown for two seconds after the user has left the game,
// which then ends the process at once. Nothing on it answers a click or a key.
class FormEndScreen : public InertWindow {
    Q_OBJECT

public:
    explicit FormEndScreen(const InstanceGuard& guard, ProcessEnd endProcess = endProcessNow,
                           QWidget* parent = nullptr);

    // The load step: the previous-instance guard, then TimerendScreen starts. False when the guard
    // refused (the process has ended unless a test's endProcess returned).
    bool Form_Load();
    void TimerendScreen_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const InstanceGuard& guard_;
    ProcessEnd endProcess_;
    QPixmap background_;
    QTimer* TimerendScreen = nullptr;
};
