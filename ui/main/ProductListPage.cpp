/*
 * Builds the product list page: the picture box of the products, a centred heading above it in
 * paragraph font, then the controls stacked.
 */
#include "ProductListPage.h"

#include "ControlKit.h"
#include "FormQnControls.h"
#include "FormQnLayout.h"

#include <QLabel>

ProductListPage::ProductListPage(QWidget* pages) : StartPage(pages, Layout::FormQn::ProductListPage) {
    namespace L = Layout::FormQn;
    picProdList_ = addPictureBox(L::picProdList, QStringLiteral(":/pictures/prodlist.bmp"), QSize(548, 292));
    addText(L::LabelSuiteProd, "Our Product Suite:", ControlKit::font(FormQnFonts::paragraph),
            Qt::AlignHCenter);
    stackControls();
}
