#pragma once

#include "StartPage.h"

class ClickableLabel;

// The welcome page: what the program is for, and where to begin. Shown for the tree's root, it also
// leads to the player's progress.
class WelcomePage : public StartPage {
    Q_OBJECT

public:
    explicit WelcomePage(QWidget* pages);

    ClickableLabel* LabelProgress() const { return LabelProgress_; }
    void showProgressLink(bool shown);

private:
    ClickableLabel* LabelProgress_ = nullptr;
};
