#pragma once

#include <QDialog>

class HighScores;
class QLabel;
class QTableWidget;

// The best run of each module and level played in this session, read from the game each time the
// window is refreshed. Nothing here is stored: the table is only a view of the game's record.
class FormHighScores : public QDialog {
    Q_OBJECT

public:
    FormHighScores(const HighScores& scores, QWidget* parent = nullptr);

    // Fills the table anew from the game's record.
    void refresh();

private:
    const HighScores& scores_;
    QTableWidget* table_ = nullptr;
    QLabel* empty_ = nullptr;
};
