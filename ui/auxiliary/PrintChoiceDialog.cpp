/*
 * Builds a window-modal dialog that offers five selections of the deck, each radio button labelled
 * with its card count and disabled when that selection is empty. The cards of every selection are
 * gathered once, here in the constructor, and kept in options_ beside their button. Pressing Print
 * then only looks up the checked option and emits its cards through chosen before accepting.
 */
#include "PrintChoiceDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PrintChoiceDialog::PrintChoiceDialog(const CardDeck& deck, int today, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintChoiceDialog"));
    setWindowTitle(QStringLiteral("Print Cards"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);

    // Each choice pairs a selection with the object name tests find its button by and with its
    // label, whose & marks the keyboard mnemonic.
    struct Choice {
        CardDeck::Selection selection;
        const char* name;
        const char* text;
    };
    const Choice choices[] = {
        {CardDeck::Selection::Whole, "OptionWholeDeck", "The &whole deck"},
        {CardDeck::Selection::Due, "OptionDueCards", "Cards &due today"},
        {CardDeck::Selection::Own, "OptionOwnCards", "Your &own cards"},
        {CardDeck::Selection::NotRemembered, "OptionNotRemembered", "Cards &not yet remembered"},
        {CardDeck::Selection::Remembered, "OptionRemembered", "Cards marked &remembered"},
    };
    auto* layout = new QVBoxLayout(this);
    // Said in the dialog too, as a desktop without a window manager shows no title bar.
    layout->addWidget(new QLabel(QStringLiteral("Which cards do you want to print?"), this));
    auto* group = new QButtonGroup(this);
    for (const Choice& choice : choices) {
        // The count in the label is the size of this vector; forty cards give "The &whole deck
        // (40)".
        Option option{choice.selection, deck.selection(choice.selection, today)};
        option.button = new QRadioButton(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(choice.text)).arg(option.cards.size()), this);
        option.button->setObjectName(QString::fromLatin1(choice.name));
        option.button->setEnabled(!option.cards.empty());
        group->addButton(option.button);
        layout->addWidget(option.button);
        options_.push_back(std::move(option));
    }
    // The whole deck is never empty.
    options_.front().button->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    QPushButton* print = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("ButtonPrint"));
    print->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintChoiceDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void PrintChoiceDialog::print() {
    for (const Option& option : options_) {
        if (option.button->isChecked()) {
            // The buttons share one exclusive group, so a single option is checked. Its cards go
            // out by reference into options_, which is why the signal comes before accept().
            emit chosen(option.cards);
        }
    }
    accept();
}
