#pragma once

#include "StartPage.h"

// The page of the "Test" node, empty so far: a click on the node leaves the page that shows.
class TestPage : public StartPage {
    Q_OBJECT

public:
    explicit TestPage(QWidget* pages);
};
