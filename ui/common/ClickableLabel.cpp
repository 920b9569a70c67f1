#include "ClickableLabel.h"

#include "LayoutQt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

// Assistive tools see a clickable label as the button it is, and can press it.
class AccessibleClickableLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        QString shown = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && shown.isEmpty()) {
            shown = static_cast<const ClickableLabel*>(widget())->text();
        }
        return shown;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Pressed only where a click could reach it: a frame lying over it keeps the press, as it keeps a click.
    void doAction(const QString& action) override {
        auto* label = static_cast<ClickableLabel*>(widget());
        if (action == pressAction() && label->reachable()) {
            emit label->clicked();
        }
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ClickableLabel") && object->isWidgetType()) {
        return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
    }
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QPoint clickPointInWindow(const QWidget* control) {
    const QWidget* window = control->window();
    QRegion area(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    if (!window->mask().isEmpty()) {
        area &= window->mask();
    }
    QRect largest;
    for (const QRect& piece : area) {
        if (piece.width() * piece.height() > largest.width() * largest.height()) {
            largest = piece;
        }
    }
    return largest.center();
}

bool clickReaches(const QWidget* control) {
    const QWidget* hit = control->window()->childAt(clickPointInWindow(control));
    return hit == control || control->isAncestorOf(hit);
}

bool ClickableLabel::reachable() const {
    return isEnabled() && isVisible() && clickReaches(this);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

// The second press of a double click is a press of its own for a button.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key presses once; a frame lying over the label keeps the press, as it keeps a click.
    if (!event->isAutoRepeat() && reachable()) {
        emit clicked();
    }
}

// Drawn over the skin's own button, the mark must show on light and dark pictures alike: blue dots
// on a white line.
void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    const QRect mark = rect().adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(mark);
    painter.setPen(QPen(LayoutQt::colour(Palette::link), 2, Qt::DotLine));
    painter.drawRect(mark);
}
