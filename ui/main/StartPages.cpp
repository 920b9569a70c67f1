/*
 * Builds the start frame's stack of pages and switches between them by the Page enum. The enum's
 * values serve as stack indices because the pages are added in its order.
 */
#include "StartPages.h"

#include "FormQnLayout.h"
#include "HowToOrderPage.h"
#include "LayoutQt.h"
#include "ModulePage.h"
#include "ProductListPage.h"
#include "TestPage.h"
#include "WelcomePage.h"

StartPages::StartPages(QWidget* frameStart) : QStackedWidget(frameStart) {
    setObjectName(LayoutQt::name(Layout::FormQn::StartPages));
    setGeometry(LayoutQt::rect(Layout::FormQn::StartPages));
    // Added in the order of Page, so that a page's number is its index.
    welcome_ = new WelcomePage(this);
    addWidget(welcome_);
    module_ = new ModulePage(this);
    addWidget(module_);
    productList_ = new ProductListPage(this);
    addWidget(productList_);
    howToOrder_ = new HowToOrderPage(this);
    addWidget(howToOrder_);
    test_ = new TestPage(this);
    addWidget(test_);
}

void StartPages::DisplayInitialPage() {
    showPage(Page::Welcome);
}

void StartPages::showPage(Page page) {
    // The cast is valid only while the addWidget calls above follow Page's order.
    setCurrentIndex(static_cast<int>(page));
    // Showing any page also shows and enables the whole start frame, the stack's parent.
    parentWidget()->setVisible(true);
    parentWidget()->setEnabled(true);
}

StartPages::Page StartPages::page() const {
    // Turns the stack's index back into a Page under the same ordering.
    return static_cast<Page>(currentIndex());
}
