#pragma once

#include "LayoutQt.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// Small builders for the main window's controls: placed, named and styled as its layout gives them.
namespace ControlKit {

QFont font(const char* family, double points, bool bold = false);

// A face and size a window uses, named once so that whoever reads fonts ahead reads the same ones.
struct FontUse {
    const char* family;
    double points;
    bool bold = false;
};
inline QFont font(const FontUse& use) {
    return font(use.family, use.points, use.bold);
}

// A check box or option button that a click anywhere on its row presses, not only on its mark and
// caption, as the layout's boxes do.
template <typename Button> class WholeRow : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Fills the control with `colour` behind everything it draws.
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// Named and placed as the layout gives the control.
template <typename Widget> Widget* place(QWidget* parent, const Layout::Control& control) {
    auto* widget = new Widget(parent);
    widget->setObjectName(LayoutQt::name(control));
    widget->setGeometry(LayoutQt::rect(control));
    return widget;
}

// A word-wrapping label whose text starts at its top.
QLabel* textLabel(QWidget* parent, const Layout::Control& control, const char* text, const QFont& labelFont,
                  Qt::Alignment alignment = Qt::AlignLeft);

// Shows the picture at its own size from the label's top left corner.
void showPicture(QLabel* label, const QPixmap& pixmap);

// A hidden picture box with a sunken border, showing the compiled picture `resource`, which is read
// when the box is first shown.
QLabel* pictureBox(QWidget* parent, const Layout::Control& control, const QString& resource, QSize size);

QFrame* frame(QWidget* parent, const Layout::Control& control, const QColor& back, bool border);

} // namespace ControlKit
