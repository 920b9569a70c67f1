#pragma once

#include "PlayerRecords.h"

#include <QDialog>

#include <cstdint>

class CardDeck;
class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog that adds the player's own card, or edits one: a word, its meaning and an
// optional example. A card it cannot take (an empty word or meaning, a text too long for its face, a
// word already in the deck) gets a message in the dialog and nothing is kept; an accepted card is
// kept at once.
class AddFlashCardDialog : public QDialog {
    Q_OBJECT

public:
    AddFlashCardDialog(CardDeck& deck, QWidget* parent);
    // Edits the own card `card` (with its id) in place.
    AddFlashCardDialog(CardDeck& deck, const OwnCard& card, QWidget* parent);

    // What is wrong with the card as written, or an empty text when it can be added.
    QString refusal() const;

signals:
    void cardAdded(const QString& word);
    void cardEdited(const QString& word);

private:
    void add();

    CardDeck& deck_;
    std::int64_t editing_ = 0; // the id of the card edited, or 0 when adding
    QLineEdit* word_ = nullptr;
    QLineEdit* meaning_ = nullptr;
    QLineEdit* example_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* intro_ = nullptr;
    QPushButton* addButton_ = nullptr;
};
