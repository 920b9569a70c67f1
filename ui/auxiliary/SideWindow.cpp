/*
 * Gives the side windows their shared setup and helpers: prepare names the window, fixes its size,
 * makes it delete itself on close, adds its edge and installs an Esc filter. The other helpers
 * stretch click areas past the rounded outline, show window-modal messages and bring a window back
 * to the front.
 */
#include "SideWindow.h"

#include "AppTitle.h"
#include "CentredOnOwner.h"
#include "PlainMessageButtons.h"
#include "WindowEdge.h"
#include "WindowShape.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Closes its window on an Esc that reaches the window: pressed while the window itself has the
// focus, or passed on by the control that has it.
class EscapeCloses : public QObject {
public:
    // Parented to the window, the filter is deleted together with it.
    explicit EscapeCloses(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc counts only with no modifier other than the keypad one, so Shift+Esc and the like
        // pass on to the window.
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        static_cast<QWidget*>(parent())->close();
        return true;
    }
};

} // namespace

namespace SideWindow {

void prepare(QWidget* window, const QString& name, const QString& title, QSize size) {
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setFixedSize(size);
    WindowEdge::addTo(window);
    new EscapeCloses(window);
}

void reachBelowOutline(QWidget* area) {
    const QWidget* window = area->window();
    const int outlineTop = roundedOutlineRegion(window->width(), window->height()).boundingRect().top();
    // Counts the rows of the area that lie above the outline's top. With the outline starting at y
    // 6 and the area at y 2, cut is 4 and a 30-row area becomes 34; the area is only lengthened,
    // never moved or shortened.
    const int cut = outlineTop - area->mapTo(window, QPoint()).y();
    if (cut > 0) {
        area->resize(area->width(), area->height() + cut);
    }
}

void message(QWidget* window, const QString& name, const QString& text, QMessageBox::StandardButtons buttons,
             std::function<void()> onYes) {
    auto* box = new CentredOnOwner<QMessageBox>(QMessageBox::NoIcon, QString::fromLatin1(AppTitle), text,
                                                QMessageBox::NoButton, window);
    setPlainStandardButtons(*box, buttons);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // When a No button is present it becomes the default, so Enter does not answer Yes.
    if (buttons.testFlag(QMessageBox::No)) {
        box->setDefaultButton(QMessageBox::No);
    }
    QObject::connect(box, &QMessageBox::finished, window, [onYes = std::move(onYes)](int result) {
        if (result == QMessageBox::Yes && onYes) {
            onYes();
        }
    });
    box->open();
}

void bringToFront(QWidget* window) {
    // Only the minimised flag is cleared, so a maximised window stays maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace SideWindow
