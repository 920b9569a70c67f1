/*
 * A frameless top-level window that paints its skin image at its top left and centres itself on
 * its screen the first time it is shown. A left press on its caption rows asks the platform to
 * move the window, or else the window follows the pointer itself until the button is released.
 */
#include "SkinnedWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

SkinnedWindow::SkinnedWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {}

void SkinnedWindow::setCaptionBar(int top, int bottom) {
    captionTop_ = top;
    captionBottom_ = bottom;
}

void SkinnedWindow::paintEvent(QPaintEvent*) {
    if (!skin_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, skin_);
    }
}

void SkinnedWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // centred_ limits the centring to the first show, so later shows keep wherever the user
    // dragged the window.
    if (!centred_ && screen() != nullptr) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The rows form a half-open range. The defaults of 0 and 0 make it empty, so no drag starts
    // until setCaptionBar is called.
    const bool onCaptionBar = pos.y() >= captionTop_ && pos.y() < captionBottom_;
    if (event->button() != Qt::LeftButton || !onCaptionBar) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The fallback drag runs only when the platform refuses a system move. dragOffset_ keeps the
    // press point inside the window, so the grabbed point stays under the pointer.
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        return;
    }
    dragging_ = true;
    dragOffset_ = pos;
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any button ends a fallback drag.
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}
