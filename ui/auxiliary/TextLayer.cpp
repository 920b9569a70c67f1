/*
 * A see-through widget laid over its parent that hands all its painting to the stored callback and
 * takes no mouse input.
 */
#include "TextLayer.h"

#include <QPainter>

TextLayer::TextLayer(const QString& name, Paint paint, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(parent->rect());
    lower();
}

// Sets only the accessible name and asks for a repaint; the text that is drawn comes from paint_.
void TextLayer::refresh(const QString& shown) {
    setAccessibleName(shown);
    update();
}

void TextLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint_(painter);
}
