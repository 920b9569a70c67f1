#pragma once

#include <QStackedWidget>

class HowToOrderPage;
class ModulePage;
class ProductListPage;
class TestPage;
class WelcomePage;

// The pages of the start frame, one at a time: the welcome page, a module's page (a side window's
// too), the product list, how to order, and the test's page.
class StartPages : public QStackedWidget {
    Q_OBJECT

public:
    enum class Page { Welcome, Module, ProductList, HowToOrder, Test };

    // Fills the start frame `frameStart`, showing the welcome page.
    explicit StartPages(QWidget* frameStart);

    // The welcome page, its frame shown and enabled.
    void DisplayInitialPage();
    // The page, its frame shown and enabled.
    void showPage(Page page);
    Page page() const;

    WelcomePage& welcomePage() const { return *welcome_; }
    ModulePage& modulePage() const { return *module_; }
    ProductListPage& productListPage() const { return *productList_; }
    HowToOrderPage& howToOrderPage() const { return *howToOrder_; }
    TestPage& testPage() const { return *test_; }

private:
    WelcomePage* welcome_ = nullptr;
    ModulePage* module_ = nullptr;
    ProductListPage* productList_ = nullptr;
    HowToOrderPage* howToOrder_ = nullptr;
    TestPage* test_ = nullptr;
};
