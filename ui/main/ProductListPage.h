#pragma once

#include "StartPage.h"

class QLabel;

// The product list: the suite's products and the systems they run on, as one picture.
class ProductListPage : public StartPage {
    Q_OBJECT

public:
    explicit ProductListPage(QWidget* pages);

    QLabel* picProdList() const { return picProdList_; }

private:
    QLabel* picProdList_ = nullptr;
};
