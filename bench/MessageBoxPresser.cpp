/*
 * Answers message boxes with simulated clicks. The constructor hooks the BenchApplication's
 * exposure handler, which queues a press for each exposed window that belongs to a QMessageBox. A
 * press sends a left-button press and release to the box's window at the chosen button's centre,
 * then counts it and keeps the box's text. The destructor unhooks the handler.
 */
#include "MessageBoxPresser.h"

#include "BenchApplication.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

QMessageBox* boxOf(const QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) {
            return qobject_cast<QMessageBox*>(widget);
        }
    }
    return nullptr;
}

// The order sets the answer: an OK/Cancel box gets Cancel, a Yes/No box gets Yes, and a box with
// none of the three gets nullptr.
QAbstractButton* goingOnButton(const QMessageBox& box) {
    for (const QMessageBox::StandardButton answer :
         {QMessageBox::Yes, QMessageBox::Cancel, QMessageBox::Ok}) {
        if (QAbstractButton* button = box.button(answer)) {
            return button;
        }
    }
    return nullptr;
}

void send(QWindow* window, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

MessageBoxPresser::MessageBoxPresser(BenchApplication& app) : app_(app) {
    app_.setExposedHandler([this](QWindow* window) {
        if (QMessageBox* box = boxOf(window)) {
            // Once the exposure has been handled, as a user's click comes after the box shows.
            QTimer::singleShot(0, box, [this, box] { press(box); });
        }
    });
}

MessageBoxPresser::~MessageBoxPresser() {
    app_.setExposedHandler(nullptr);
}

void MessageBoxPresser::press(QMessageBox* box) {
    QAbstractButton* button = goingOnButton(*box);
    QWindow* window = box->windowHandle();
    // A box that is hidden or has no window by the time the queued press runs is left alone and
    // not counted.
    if (!box->isVisible() || button == nullptr || window == nullptr) {
        return;
    }
    lastText_ = box->text();
    ++pressed_;
    const QPointF at = button->mapTo(box, QRectF(button->rect()).center());
    send(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
