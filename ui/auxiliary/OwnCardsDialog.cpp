/*
 * Lists the player's own cards from the CardDeck by id, and turns list choices, keys and buttons
 * into edits, deletions, imports and exports of that deck. Every change that alters the deck goes
 * through changed(), which rebuilds the list from the deck, shows a status line and emits
 * deckChanged. Files come from the injected FileChooser; an empty path stops an import or export
 * before anything is read or written.
 */
#include "OwnCardsDialog.h"

#include "AddFlashCardDialog.h"
#include "CardDeck.h"
#include "DeckImportDialog.h"
#include "DeckText.h"
#include "FlashCardDrawing.h"
#include "SideWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// The tab-separated extensions come first; the second entry lets any file be picked.
const QString fileFilter = QStringLiteral("Tab-separated text (*.txt *.tsv);;All files (*)");

QPushButton* button(QDialogButtonBox* box, const QString& text, const char* name) {
    QPushButton* added = box->addButton(text, QDialogButtonBox::ActionRole);
    added->setObjectName(QString::fromLatin1(name));
    added->setAutoDefault(false); // Enter in the list edits the card, never presses a button
    return added;
}

// Passed to DeckText::readFile as its check for each field of an imported line; a Field value
// outside the three cases counts as not fitting.
bool fits(DeckText::Field field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    switch (field) {
    case DeckText::Field::Word:
        return FlashCardDrawing::wordFits(shown);
    case DeckText::Field::Meaning:
        return FlashCardDrawing::meaningFits(shown);
    case DeckText::Field::Example:
        return FlashCardDrawing::exampleFits(shown);
    }
    return false;
}

} // namespace

// Import opens in the home folder; export proposes a file named there.
OwnCardsDialog::FileChooser OwnCardsDialog::fileDialogs() {
    return [](QWidget* parent, bool saving) {
        return saving ? QFileDialog::getSaveFileName(parent, QStringLiteral("Export Cards"),
                                                     QDir::home().filePath(QStringLiteral("Flash cards.txt")),
                                                     fileFilter)
                      : QFileDialog::getOpenFileName(parent, QStringLiteral("Import Cards"), QDir::homePath(),
                                                     fileFilter);
    };
}

OwnCardsDialog::OwnCardsDialog(CardDeck& deck, FileChooser chooseFile, QWidget* parent)
    : QDialog(parent), deck_(deck), chooseFile_(std::move(chooseFile)) {
    setObjectName(QStringLiteral("OwnCardsDialog"));
    setWindowTitle(QStringLiteral("Own Cards"));
    // Window-modal and deleted on close, so each opening builds a new dialog that blocks only its
    // parent window.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* intro =
        new QLabel(QStringLiteral("The cards you added. Edit or delete one, or import cards from a "
                                  "tab-separated text file (word, meaning, example, part of speech) "
                                  "and export the whole deck to one."),
                   this);
    intro->setWordWrap(true);
    ListCards = new QListWidget(this);
    ListCards->setObjectName(QStringLiteral("ListCards"));
    // Lets Enter and Delete in the list act on the selected card; eventFilter handles them.
    ListCards->installEventFilter(this);
    connect(ListCards, &QListWidget::itemDoubleClicked, this, &OwnCardsDialog::ButtonEdit_Click);
    // Row -1 means no current card, and Edit and Delete are then greyed.
    connect(ListCards, &QListWidget::currentRowChanged, this, [this](int row) {
        ButtonEdit->setEnabled(row >= 0);
        ButtonDelete->setEnabled(row >= 0);
    });
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setTextFormat(Qt::PlainText); // names the player's files
    LabelStatus->setWordWrap(true);

    auto* actions = new QDialogButtonBox(this);
    ButtonEdit = button(actions, QStringLiteral("&Edit..."), "ButtonEdit");
    ButtonDelete = button(actions, QStringLiteral("&Delete..."), "ButtonDelete");
    connect(button(actions, QStringLiteral("&Import..."), "ButtonImport"), &QPushButton::clicked, this,
            &OwnCardsDialog::ButtonImport_Click);
    connect(button(actions, QStringLiteral("E&xport..."), "ButtonExport"), &QPushButton::clicked, this,
            &OwnCardsDialog::ButtonExport_Click);
    QPushButton* close = actions->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("ButtonClose"));
    close->setAutoDefault(false);
    connect(ButtonEdit, &QPushButton::clicked, this, &OwnCardsDialog::ButtonEdit_Click);
    connect(ButtonDelete, &QPushButton::clicked, this, &OwnCardsDialog::ButtonDelete_Click);
    connect(actions, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(ListCards);
    layout->addWidget(LabelStatus);
    layout->addWidget(actions);
    // Room for a card's word and meaning on a line, and a dozen cards.
    resize(fontMetrics().averageCharWidth() * 72, fontMetrics().height() * 24);
    refresh();
}

void OwnCardsDialog::refresh() {
    // Keeps the selected row's position, not its card. After the rebuild, the same row is chosen,
    // or the last one if the list got shorter: row 4 in a list that now has 4 items becomes row 3.
    const int row = ListCards->currentRow();
    ListCards->clear();
    for (const OwnCard& card : deck_.ownCards()) {
        // List items are plain text.
        auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(QString::fromStdString(card.word),
                                                                      QString::fromStdString(card.meaning)),
                                         ListCards);
        // The card's id rides on the item, so the selection finds its card by id, not by its place
        // in the list.
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(card.id));
    }
    // Set only when the list is empty; otherwise the earlier status stays until changed() replaces
    // it.
    if (ListCards->count() == 0) {
        LabelStatus->setText(
            QStringLiteral("You have no own cards yet. Add them on the card page, or import them."));
    }
    // With an empty list, count - 1 is -1, so no row is current. A previous row of -1 is lifted to
    // 0, so a non-empty list opens with its first card chosen.
    ListCards->setCurrentRow(std::min(std::max(row, 0), ListCards->count() - 1));
    ButtonEdit->setEnabled(ListCards->currentRow() >= 0);
    ButtonDelete->setEnabled(ListCards->currentRow() >= 0);
}

void OwnCardsDialog::changed(const QString& status) {
    // Refreshes first, so the given status replaces the empty-list text that refresh may have set.
    refresh();
    LabelStatus->setText(status);
    emit deckChanged();
}

std::int64_t OwnCardsDialog::selectedId() const {
    const QListWidgetItem* item = ListCards->currentItem();
    // 0 when no row is current.
    return item != nullptr ? item->data(Qt::UserRole).value<qint64>() : 0;
}

bool OwnCardsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListCards && event->type() == QEvent::KeyPress) {
        // Return, keypad Enter and Delete are consumed so the list does not handle them; every
        // other key goes on to QDialog.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ButtonEdit_Click();
            return true;
        case Qt::Key_Delete:
            ButtonDelete_Click();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OwnCardsDialog::message(const QString& text, bool question, std::function<void()> onYes) {
    // A question gets Yes and No, anything else only OK; onYes is handed on with the buttons.
    SideWindow::message(this, QStringLiteral("OwnCardsMessage"), text,
                        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, std::move(onYes));
}

void OwnCardsDialog::ButtonEdit_Click() {
    const std::int64_t id = selectedId();
    // Looks up the selected id among the own cards; when it matches none, no dialog opens.
    for (const OwnCard& card : deck_.ownCards()) {
        if (card.id == id) {
            auto* dialog = new AddFlashCardDialog(deck_, card, this);
            connect(dialog, &AddFlashCardDialog::cardEdited, this,
                    [this](const QString& word) { changed(QStringLiteral("Saved \"%1\".").arg(word)); });
            // open() returns at once; the list is refreshed only when the edit dialog reports a
            // saved card through cardEdited.
            dialog->open();
        }
    }
}

void OwnCardsDialog::ButtonDelete_Click() {
    const std::int64_t id = selectedId();
    for (const OwnCard& card : deck_.ownCards()) {
        if (card.id == id) {
            const QString word = QString::fromStdString(card.word);
            message(QStringLiteral("Delete your card \"%1\"?\n\nIts schedule and remembered mark go with it. "
                                   "This cannot be undone.")
                        .arg(word),
                    true, [this, id, word] {
                        deck_.remove(id);
                        changed(QStringLiteral("Deleted \"%1\".").arg(word));
                    });
        }
    }
}

void OwnCardsDialog::ButtonImport_Click() {
    const QString path = chooseFile_(this, false);
    if (path.isEmpty()) {
        return;
    }
    // Messages and the preview show only the file name, not the full path.
    const QString name = QFileInfo(path).fileName();
    // The path is turned into the local file system's encoding for readFile, which checks each
    // field with fits.
    const DeckText::Import import = DeckText::readFile(QFile::encodeName(path).toStdString(), deck_, fits);
    // A refused file adds nothing; the reason text comes from DeckText::reason.
    if (import.refused != DeckText::FileRefusal::None) {
        message(QStringLiteral("\"%1\" cannot be imported. %2 Nothing was added.")
                    .arg(name, QString::fromStdString(DeckText::reason(import.refused))),
                false);
        return;
    }
    auto* preview = new DeckImportDialog(import, name, this);
    // Copied out of the import now, since the lambda outlives this call and must carry its own
    // cards. They are added only when the preview is accepted; closing it any other way adds none.
    std::vector<OwnCard> cards;
    for (const DeckText::ImportLine& line : import.cards) {
        cards.push_back(line.card);
    }
    connect(preview, &QDialog::accepted, this, [this, cards = std::move(cards), name] {
        deck_.addAll(cards);
        changed(QStringLiteral("Added %1 cards from \"%2\".").arg(cards.size()).arg(name));
    });
    preview->open();
}

void OwnCardsDialog::ButtonExport_Click() {
    const QString path = chooseFile_(this, true);
    if (path.isEmpty()) {
        return;
    }
    // cards(false) is the content written out, and its size is the count shown afterwards.
    const std::vector<FlashCard> cards = deck_.cards(false);
    const std::string text = DeckText::write(cards);
    QSaveFile file(path);
    // Written whole under another name and put in place, so that a failure leaves any old file as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        message(QStringLiteral("The cards could not be written to \"%1\": %2").arg(path, file.errorString()),
                false);
        return;
    }
    LabelStatus->setText(QStringLiteral("Exported %1 cards to \"%2\".").arg(cards.size()).arg(path));
}
