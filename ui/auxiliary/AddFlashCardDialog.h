#pragma once

#include <QDialog>

class CardDeck;
class QLabel;
class QLineEdit;

// The small dialog that adds the player's own card: a word, its meaning and an optional example.
// A card it cannot take (an empty word or meaning, a text too long for its face, a word already in
// the deck) gets a message in the dialog and nothing is kept; an accepted card is kept at once.
class AddFlashCardDialog : public QDialog {
    Q_OBJECT

public:
    AddFlashCardDialog(CardDeck& deck, QWidget* parent);

    // What is wrong with the card as written, or an empty text when it can be added.
    QString refusal() const;

signals:
    void cardAdded(const QString& word);

private:
    void add();

    CardDeck& deck_;
    QLineEdit* word_ = nullptr;
    QLineEdit* meaning_ = nullptr;
    QLineEdit* example_ = nullptr;
    QLabel* error_ = nullptr;
};
