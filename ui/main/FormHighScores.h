#pragma once

#include "GameView.h"

#include <QDialog>

#include <functional>

class PlayerRecords;
class QLabel;
class QPushButton;
class QTableWidget;

// The best run of each module and level the player has kept, read from their records each time the
// window is refreshed, and the way to clear them.
class FormHighScores : public QDialog {
    Q_OBJECT

public:
    // Answers the confirmation in place of the user, as the main window's hook does.
    using MessageHook = std::function<MessageResult(const QString& text, MessageButtons buttons)>;

    explicit FormHighScores(PlayerRecords& records, QWidget* parent = nullptr);

    // Fills the table anew from the records.
    void refresh();
    void setMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }

    static const QString clearQuestion;

public slots:
    // Asks first; only a Yes clears.
    void ButtonClear_Click();

private:
    bool confirmClear();
    void fitColumns();

    PlayerRecords& records_;
    MessageHook messageHook_;
    QTableWidget* table_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* clear_ = nullptr;
};
