#pragma once

#include "StartPage.h"

class ClickableLabel;
class QTreeWidgetItem;
class RunLengthChooser;

// A module's page: the steps to start, the start control and, for a quiz or the test, the run's length
// and time. The side windows' nodes show it too; their start control opens the window. It keeps the
// node it was set up for, which the start control plays even when another node's click has left the
// page showing.
class ModulePage : public StartPage {
    Q_OBJECT

public:
    explicit ModulePage(QWidget* pages);

    ClickableLabel* pictureStart() const { return pictureStart_; }
    RunLengthChooser& runLengthChooser() const { return *runLengthChooser_; }
    // `playsRuns`: the node starts runs, so the page offers their length; a side window has none.
    void setUpFor(QTreeWidgetItem* node, bool playsRuns);
    // The node the page was last set up for; null before the first.
    QTreeWidgetItem* node() const { return node_; }

private:
    ClickableLabel* pictureStart_ = nullptr;
    RunLengthChooser* runLengthChooser_ = nullptr;
    QTreeWidgetItem* node_ = nullptr;
};
