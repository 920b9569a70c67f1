#include "SideWindow.h"

#include "WindowEdge.h"
#include "WindowShape.h"

#include <QWidget>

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
