#include "ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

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
        QWidget* label = widget();
        const QPoint middle = label->mapTo(label->window(), label->rect().center());
        if (action == pressAction() && label->isEnabled() && label->isVisible() &&
            label->window()->childAt(middle) == label) {
            emit static_cast<ClickableLabel*>(label)->clicked();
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
