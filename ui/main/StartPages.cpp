#include "StartPages.h"

#include "ClickableLabel.h"
#include "FormQnControls.h"

#include <QFrame>
#include <QLabel>

namespace {

void showAndEnable(QWidget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}

} // namespace

StartPages::StartPages(const FormQnControls& controls) : c_(controls) {}

void StartPages::DisplayInitialPage() {
    showAndEnable(c_.FrameStart, true);
    for (QWidget* w : {static_cast<QWidget*>(c_.Label6), static_cast<QWidget*>(c_.LabelInstruction1),
                       static_cast<QWidget*>(c_.LabelInstruction2),
                       static_cast<QWidget*>(c_.LabelInstruction3), static_cast<QWidget*>(c_.pictureStart)}) {
        w->hide();
    }
    for (QLabel* label : {c_.labelFirstPara, c_.labelSecondPara, c_.labelThirdPara}) {
        label->show();
    }
    c_.picProdList->hide();
    c_.LabelSuiteProd->hide();
}

void StartPages::show(Page page) {
    if (page == Page::HowToOrder) {
        c_.PictureHowToOrder->show();
    }
    showAndEnable(c_.FrameStart, true);
    const bool modulePage = page == Page::Module;
    for (QWidget* w : {static_cast<QWidget*>(c_.Label6), static_cast<QWidget*>(c_.LabelInstruction1),
                       static_cast<QWidget*>(c_.LabelInstruction2),
                       static_cast<QWidget*>(c_.LabelInstruction3), static_cast<QWidget*>(c_.pictureStart)}) {
        w->setVisible(modulePage);
    }
    for (QLabel* label : {c_.labelFirstPara, c_.labelSecondPara, c_.labelThirdPara}) {
        label->hide();
    }
    const bool productList = page == Page::ProductList;
    c_.picProdList->setVisible(productList);
    c_.LabelSuiteProd->setVisible(productList);
    if (page != Page::HowToOrder) {
        c_.PictureHowToOrder->hide();
    }
}
