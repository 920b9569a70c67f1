/*
 * Builds the how-to-order page: one picture box of the ordering details, then stacks the page's
 * controls.
 */
#include "HowToOrderPage.h"

#include "FormQnLayout.h"

#include <QLabel>

HowToOrderPage::HowToOrderPage(QWidget* pages) : StartPage(pages, Layout::FormQn::HowToOrderPage) {
    PictureHowToOrder_ = addPictureBox(Layout::FormQn::PictureHowToOrder,
                                       QStringLiteral(":/pictures/howtoorder.bmp"), QSize(466, 364));
    stackControls();
}
