#pragma once

#include "CardDeck.h"

#include <QDialog>

#include <vector>

class QRadioButton;

// Which cards to print: the whole deck, the cards due today, the player's own cards, the cards not
// yet remembered or those remembered, each with how many it holds (a choice of none cannot be made).
class PrintChoiceDialog : public QDialog {
    Q_OBJECT

public:
    PrintChoiceDialog(const CardDeck& deck, int today, QWidget* parent);

signals:
    // Print was pressed: the cards of the choice, never none.
    void chosen(const std::vector<FlashCard>& cards);

private:
    struct Option {
        CardDeck::Selection selection;
        std::vector<FlashCard> cards;
        QRadioButton* button = nullptr;
    };
    void print();

    std::vector<Option> options_;
};
