#include "PlainMessageButtons.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QProxyStyle>

namespace {

class PlainButtonsStyle : public QProxyStyle {
public:
    // The application's style by name: a proxy style owns its base, so it gets its own copy.
    PlainButtonsStyle() : QProxyStyle(QApplication::style()->name()) { setParent(qApp); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Made with the first box and kept until the application ends.
QStyle* plainButtonsStyle() {
    static QPointer<PlainButtonsStyle> style;
    if (style == nullptr) {
        style = new PlainButtonsStyle;
    }
    return style;
}

} // namespace

void setPlainStandardButtons(QMessageBox& box, QMessageBox::StandardButtons buttons) {
    // The buttons take the style of the button box they are made in.
    if (auto* buttonBox = box.findChild<QDialogButtonBox*>()) {
        buttonBox->setStyle(plainButtonsStyle());
    }
    box.setStandardButtons(buttons);
}
