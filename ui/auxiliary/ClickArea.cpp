#include "ClickArea.h"

#include <QEvent>

ClickArea::ClickArea(const QString& name, const QRect& geometry, bool showsButton, QWidget* parent)
    : ClickableLabel(parent) {
    setObjectName(name);
    setGeometry(geometry);
    if (showsButton) {
        setCursor(Qt::PointingHandCursor);
    }
}

void ClickArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // A disabled widget is still found under the mouse and would hand the click to its parent.
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    }
    ClickableLabel::changeEvent(event);
}
