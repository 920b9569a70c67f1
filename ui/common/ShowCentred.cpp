/*
 * Places top-level windows on screen. showCentred puts a window with no owner in the middle of its
 * screen's available area before showing it. centreOnOwner moves a window over the centre of its
 * owner's window, or of the screen when it has no owner, and then pushes the framed window back
 * inside the available area.
 */
#include "ShowCentred.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void showCentred(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
}

void centreOnOwner(QWidget* window) {
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect placed = window->geometry();
    placed.moveCenter(owner != nullptr ? owner->geometry().center() : area.center());
    // The frame's margins, once the window has been shown with one; none before.
    const QRect frame = window->frameGeometry();
    const QRect own = window->geometry();
    // Before the window has first been shown, frameGeometry() equals geometry(), so these margins
    // are all zero.
    const QMargins margins(own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(),
                           frame.bottom() - own.bottom());
    const QRect withFrame = placed.marginsAdded(margins);
    // Moves right by any overflow past the left edge, or otherwise left by any overflow past the
    // right edge. For example, on an area of x 0 to 1919, a frame spanning -30 to 500 gives dx =
    // 30. A frame wider than the area keeps its left edge in view.
    const int dx = std::max(area.left() - withFrame.left(), std::min(0, area.right() - withFrame.right()));
    const int dy = std::max(area.top() - withFrame.top(), std::min(0, area.bottom() - withFrame.bottom()));
    // move() places the frame.
    window->move(withFrame.topLeft() + QPoint(dx, dy));
}
