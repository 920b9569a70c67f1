#pragma once

#include "RunState.h"

class QLabel;
class QWidget;

// A test's right, wrong and skipped answers and its score per subject, kept on the end frame after
// its box has closed, so that they can be read again between the questions of its review. A module's
// run shows none.
class SubjectResults {
public:
    explicit SubjectResults(QWidget* endFrame);

    // The run has ended; after a Quit, what was answered before it.
    void offer(const RunState& state);
    // A new run or the start frame.
    void withdraw();

private:
    QLabel* heading_;
    QLabel* lines_;
};
