/*
 * Builds a small form of three length-capped line edits, a hidden error label and Close and Add
 * buttons, and keeps the card in the given deck. The editing constructor first runs the adding
 * one, then renames, relabels and fills the same widgets, and sets `editing_` to the card's id.
 * The Add button's accepted signal goes to `add`, which asks `refusal` for a problem. `refusal`
 * runs the deck's own check first, then the one-line and fit checks. With no problem, `add` edits
 * or adds the card depending on `editing_`, emits the matching signal and accepts, which closes
 * and deletes the dialog.
 */
#include "AddFlashCardDialog.h"

#include "CardDeck.h"
#include "FlashCardDrawing.h"
#include "OwnCardText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is how tests and lookups find the field. `setMaxLength` stops typing at the text
// limit, cast from `size_t` to the `int` that Qt takes.
QLineEdit* field(const char* name, const QString& placeholder, std::size_t limit, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    edit->setMaxLength(int(limit));
    return edit;
}

} // namespace

AddFlashCardDialog::AddFlashCardDialog(CardDeck& deck, QWidget* parent) : QDialog(parent), deck_(deck) {
    setObjectName(QStringLiteral("AddFlashCardDialog"));
    setWindowTitle(QStringLiteral("Add a Card"));
    // Blocks input only to the parent window and its ancestors, not to the whole program.
    setWindowModality(Qt::WindowModal);
    // Qt deletes the dialog once it closes, so no pointer to it may be kept past `accept` or
    // `reject`.
    setAttribute(Qt::WA_DeleteOnClose);

    word_ = field("TextWord", QStringLiteral("the word for the front"), OwnCardText::wordLimit, this);
    meaning_ =
        field("TextMeaning", QStringLiteral("a short meaning for the back"), OwnCardText::meaningLimit, this);
    example_ = field("TextExample", QStringLiteral("optional: a sentence that uses it"),
                     OwnCardText::exampleLimit, this);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("LabelError"));
    // It names the word the player wrote, which is never read as markup.
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #B23A30; font-weight: bold;"));
    error_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Wired to `add` rather than to `QDialog::accept`, so that a refused card leaves the dialog
    // open with its message.
    QPushButton* addButton = buttons->addButton(QStringLiteral("Add Card"), QDialogButtonBox::AcceptRole);
    addButton->setObjectName(QStringLiteral("ButtonAdd"));
    addButton_ = addButton;
    // Return in any field presses this button, and so runs `add`.
    addButton->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("ButtonClose"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AddFlashCardDialog::add);
    // Close only rejects: the deck is not touched.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Said in the dialog too, as a desktop without a window manager shows no title bar.
    intro_ = new QLabel(QStringLiteral("Your own card: the word goes on the front, its meaning and an "
                                       "example on the back."),
                        this);
    intro_->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Word:"), word_);
    form->addRow(QStringLiteral("&Meaning:"), meaning_);
    form->addRow(QStringLiteral("&Example:"), example_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    layout->addLayout(form);
    layout->addWidget(error_);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

// Delegating first means every widget already exists when this body renames and fills it.
AddFlashCardDialog::AddFlashCardDialog(CardDeck& deck, const OwnCard& card, QWidget* parent)
    : AddFlashCardDialog(deck, parent) {
    editing_ = card.id;
    setObjectName(QStringLiteral("EditFlashCardDialog"));
    setWindowTitle(QStringLiteral("Edit a Card"));
    intro_->setText(QStringLiteral("Change your own card: the word on the front, its meaning and an example "
                                   "on the back."));
    addButton_->setText(QStringLiteral("Save Card"));
    addButton_->setObjectName(QStringLiteral("ButtonSave"));
    word_->setText(QString::fromStdString(card.word));
    meaning_->setText(QString::fromStdString(card.meaning));
    example_->setText(QString::fromStdString(card.example));
}

// Each field is trimmed, so "  cat " is checked as "cat". `editing_` goes to the deck so that it
// knows which card, if any, is being changed.
QString AddFlashCardDialog::refusal() const {
    const QString word = word_->text().trimmed();
    const QString meaning = meaning_->text().trimmed();
    const QString example = example_->text().trimmed();
    const OwnCard card{word.toStdString(), meaning.toStdString(), example.toStdString()};
    // The deck's refusals take precedence. A word of only spaces trims to empty and is refused as
    // EmptyWord before any fit check runs.
    switch (deck_.check(card, editing_)) {
    case CardDeck::Refusal::EmptyWord:
        return QStringLiteral("Write the word for the front of the card.");
    case CardDeck::Refusal::EmptyMeaning:
        return QStringLiteral("Write the meaning for the back of the card.");
    case CardDeck::Refusal::WordInDeck:
        return QStringLiteral("\"%1\" is in the deck already.").arg(word);
    case CardDeck::Refusal::None:
        break;
    }
    // Only the word must be one line; the meaning and example are not checked for breaks here.
    if (!OwnCardText::isOneLine(card.word)) {
        return QStringLiteral("Write the word on one line, without line breaks or tabs.");
    }
    // The fit checks run in the order word, meaning, example, and only the first one that fails is
    // reported.
    if (!FlashCardDrawing::wordFits(word)) {
        return QStringLiteral("The word is too long to fit on the front of the card. Shorten it.");
    }
    if (!FlashCardDrawing::meaningFits(meaning)) {
        return QStringLiteral("The meaning is too long to fit on the back of the card. Shorten it.");
    }
    if (!FlashCardDrawing::exampleFits(example)) {
        return QStringLiteral("The example is too long to fit on the back of the card. Shorten it.");
    }
    return {};
}

void AddFlashCardDialog::add() {
    const QString problem = refusal();
    if (!problem.isEmpty()) {
        error_->setText(problem);
        error_->show();
        return;
    }
    // Re-reads and trims the fields, as `refusal` keeps its copies to itself.
    const QString word = word_->text().trimmed();
    const OwnCard card{word.toStdString(), meaning_->text().trimmed().toStdString(),
                       example_->text().trimmed().toStdString()};
    // A nonzero id replaces that card in place; otherwise a new card joins the deck. Either signal
    // carries the trimmed word.
    if (editing_ != 0) {
        deck_.edit(editing_, card);
        emit cardEdited(word);
    } else {
        deck_.add(card);
        emit cardAdded(word);
    }
    // Closes with success, and `WA_DeleteOnClose` then deletes the dialog.
    accept();
}
