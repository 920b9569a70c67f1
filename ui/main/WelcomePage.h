#pragma once

#include "StartPage.h"

// The welcome page: what the program is for, and where to begin.
class WelcomePage : public StartPage {
    Q_OBJECT

public:
    explicit WelcomePage(QWidget* pages);
};
