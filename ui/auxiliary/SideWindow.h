#pragma once

#include "ShowCentred.h"

#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// The side windows opened from the module tree: frameless top-level windows without an owner
// (their outline is their own), deleted when closed, at most one open of each kind.
namespace SideWindow {

// The settings every side window shares, its edge and Esc closing it included; `window` was made
// with Qt::Window | Qt::FramelessWindowHint.
void prepare(QWidget* window, const QString& name, const QString& title, QSize size);

// Lengthens a click area whose top rows the window's outline cuts away by those rows, so that as
// much of it stays in view as was laid out; the pictures draw its box just below the cut.
void reachBelowOutline(QWidget* area);

// A message over the middle of `window`, modal to it alone, its text plain, deleted when closed and named
// `name` for tests; `onYes` runs when a question is answered Yes.
void message(QWidget* window, const QString& name, const QString& text, QMessageBox::StandardButtons buttons,
             std::function<void()> onYes = {});

// Brings an open window back to the user: restored if minimised, raised and activated.
void bringToFront(QWidget* window);

// The window of the kind while it is open (minimised too), nullptr once it has been closed,
// even before its deletion.
template <typename Form> Form* openWindow(const QPointer<Form>& current) {
    return current != nullptr && current->isVisible() ? current.data() : nullptr;
}

// Brings the open window of the kind to the front as it is, or makes a new one with `create`
// (which runs its load step) and shows it.
template <typename Form, typename Create> void open(QPointer<Form>& current, Create create) {
    if (Form* window = openWindow(current)) {
        bringToFront(window);
        return;
    }
    current = create();
    showCentred(current);
}

} // namespace SideWindow
