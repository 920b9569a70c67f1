/*
 * Places the test page at its layout control; it adds no controls.
 */
#include "TestPage.h"

#include "FormQnLayout.h"

TestPage::TestPage(QWidget* pages) : StartPage(pages, Layout::FormQn::TestPage) {}
