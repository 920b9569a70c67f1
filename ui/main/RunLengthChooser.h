#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// The module page's choice of how many questions a run asks, with the time the run gets and, where a
// module's bank runs out first, what the run will be.
class RunLengthChooser : public QWidget {
    Q_OBJECT

public:
    explicit RunLengthChooser(QWidget* parent);

    // What the next run gets: `chosen` is the player's length, `questions` what the selection asks
    // (fewer where the bank runs out), `seconds` its time, shown as "No limit" when untimed; the mixed
    // test has a length of its own, so it shows no choice.
    void showNextRun(int chosen, int questions, int seconds, bool timed, bool mixedTest);
    // The control of the window's tab chain.
    QWidget* lengthList() const;

signals:
    void lengthChosen(int length);

private:
    QLabel* lengthCaption_ = nullptr;
    QComboBox* ComboRunLength = nullptr;
    QLabel* LabelRunTime = nullptr;
    QLabel* LabelRunNote = nullptr;
};
