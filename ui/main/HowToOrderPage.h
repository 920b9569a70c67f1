#pragma once

#include "StartPage.h"

class QLabel;

// How to order: our contact details, as one picture.
class HowToOrderPage : public StartPage {
    Q_OBJECT

public:
    explicit HowToOrderPage(QWidget* pages);

    QLabel* PictureHowToOrder() const { return PictureHowToOrder_; }

private:
    QLabel* PictureHowToOrder_ = nullptr;
};
