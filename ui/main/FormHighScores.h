#pragma once

#include "CentredOnOwner.h"
#include "ProgramMessageBox.h"

#include <QDialog>

class HighScoresModel;
class PlayerRecords;
class QLabel;
class QPushButton;
class QTableView;

// The best run of each module and level the player has kept, read from their records each time the
// window is refreshed, and the way to clear them. It opens over the middle of its owner's window.
class FormHighScores : public CentredOnOwner<QDialog> {
    Q_OBJECT

public:
    // `askHook`, when given, is the owner's hook, read at each question: it outlives this window.
    explicit FormHighScores(PlayerRecords& records, QWidget* parent = nullptr,
                            const MessageHook* askHook = nullptr);

    // Fills the table anew from the records.
    void refresh();

    static const QString clearQuestion;

public slots:
    // Asks first; only a Yes clears.
    void ButtonClear_Click();

private:
    bool confirmClear();
    void fitColumns();

    PlayerRecords& records_;
    const MessageHook* askHook_ = nullptr;
    HighScoresModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* clear_ = nullptr;
};
