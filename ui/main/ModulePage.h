#pragma once

#include "StartPage.h"

class ClickableLabel;
class QTreeWidgetItem;

// A module's page: the steps to start, and the start control. The side windows' nodes show it too;
// their start control opens the window. It keeps the node it was set up for, which the start control
// plays even when another node's click has left the page showing.
class ModulePage : public StartPage {
    Q_OBJECT

public:
    explicit ModulePage(QWidget* pages);

    ClickableLabel* pictureStart() const { return pictureStart_; }
    void setUpFor(QTreeWidgetItem* node) { node_ = node; }
    // The node the page was last set up for; null before the first.
    QTreeWidgetItem* node() const { return node_; }

private:
    ClickableLabel* pictureStart_ = nullptr;
    QTreeWidgetItem* node_ = nullptr;
};
