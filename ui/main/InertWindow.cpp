#include "InertWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

InertWindow::InertWindow(Qt::WindowFlags flags, QWidget* parent) : QWidget(parent, flags) {}

void InertWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void InertWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void InertWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void InertWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
}
// A close request from the desktop (Alt+F4, a task manager) is turned down.
void InertWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}
