#pragma once

struct FormQnControls;

// The pages of the start frame, one at a time: the welcome page, a module's page (a side window's
// too), the product list and how to order. The test node has none: the page that shows stays.
class StartPages {
public:
    enum class Page { Module, ProductList, HowToOrder };

    explicit StartPages(const FormQnControls& controls);

    // The welcome page; the how-to-order picture keeps its visibility.
    void DisplayInitialPage();
    void show(Page page);

private:
    const FormQnControls& c_;
};
