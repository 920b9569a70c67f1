#include "SideWindow.h"

#include "WindowEdge.h"
#include "WindowShape.h"

#include <QScreen>
#include <QWidget>

void showCentred(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
}

namespace SideWindow {

void prepare(QWidget* window, const QString& name, const QString& title, QSize size) {
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setFixedSize(size);
    WindowEdge::addTo(window);
}

void reachBelowOutline(QWidget* area) {
    const QWidget* window = area->window();
    const int outlineTop = roundedOutlineRegion(window->width(), window->height()).boundingRect().top();
    const int cut = outlineTop - area->mapTo(window, QPoint()).y();
    if (cut > 0) {
        area->resize(area->width(), area->height() + cut);
    }
}

void bringToFront(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace SideWindow
