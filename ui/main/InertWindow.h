#pragma once

#include <QWidget>

// A top-level window the user can neither operate nor dismiss: it swallows every click and key and
// refuses to close. The start-up and closing windows move on only through their timers.
class InertWindow : public QWidget {
    Q_OBJECT

protected:
    InertWindow(Qt::WindowFlags flags, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
