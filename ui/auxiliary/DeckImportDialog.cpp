/*
 * Builds the window-modal dialog that confirms a deck import before anything is kept. It shows a
 * plain-text summary, a read-only listing of the cards to add and the refused lines merged by line
 * number, and Cancel, plus an Add button only when there is at least one card. Add ends the dialog
 * with accept() and Cancel with reject(). The dialog deletes itself once closed.
 */
#include "DeckImportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Picks the singular only for exactly one, so 0 gives "0 cards", 1 "1 card" and 3 "3 cards".
QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

// Merges the two lists as a two-way walk, which gives file order only if each list is already in
// line order. It stops after listedLines entries. For example, 600 cards and 10 refused lines list
// 500 lines, then "... and 110 more lines".
QString DeckImportDialog::listing(const DeckText::Import& import) {
    QStringList lines;
    auto add = import.cards.begin();
    auto refused = import.refusedLines.begin();
    // In the order of the file's lines.
    while (std::size_t(lines.size()) < listedLines &&
           (add != import.cards.end() || refused != import.refusedLines.end())) {
        // A refused line is taken when the cards are used up or when its number is not above the
        // next card's, so on equal line numbers the refused entry comes first.
        if (refused == import.refusedLines.end() ||
            (add != import.cards.end() && add->line < refused->line)) {
            lines.append(
                QStringLiteral("Line %1: adds %2: %3")
                    .arg(add->line)
                    .arg(QString::fromStdString(add->card.word), QString::fromStdString(add->card.meaning)));
            ++add;
        } else {
            lines.append(QStringLiteral("Line %1: refused, %2")
                             .arg(refused->line)
                             .arg(QString::fromStdString(DeckText::reason(*refused))));
            ++refused;
        }
    }
    // Counts what the walk never reached in both lists. It is zero when everything fitted, and
    // then no trailing line is added.
    const auto left = std::size_t(std::distance(add, import.cards.end()) +
                                  std::distance(refused, import.refusedLines.end()));
    if (left > 0) {
        lines.append(QStringLiteral("... and %1 more lines").arg(left));
    }
    return lines.join(QLatin1Char('\n'));
}

DeckImportDialog::DeckImportDialog(const DeckText::Import& import, const QString& fileName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DeckImportDialog"));
    setWindowTitle(QStringLiteral("Import Cards"));
    // Window-modal blocks only the parent's window, and WA_DeleteOnClose frees the dialog when it
    // closes.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);

    const std::size_t adding = import.cards.size();
    QString summary = QStringLiteral("%1: %2 can be added, %3 refused.")
                          .arg(fileName, counted(adding, "card", "cards"),
                               counted(import.refusedLines.size(), "line", "lines"));
    // With cards, the summary reads like "deck.txt: 3 cards can be added, 1 line refused." plus
    // the all-or-none note. With none it ends "Nothing is added."
    summary += adding > 0
                   ? QStringLiteral(" The cards are added all together, or none if you cancel. Parts of "
                                    "speech are not kept on your own cards.")
                   : QStringLiteral(" Nothing is added.");
    auto* intro = new QLabel(summary, this);
    intro->setObjectName(QStringLiteral("LabelSummary"));
    // Plain text, so characters in the file name that look like markup show as they are.
    intro->setTextFormat(Qt::PlainText); // names the player's file
    intro->setWordWrap(true);

    auto* list = new QPlainTextEdit(listing(import), this);
    list->setObjectName(QStringLiteral("TextLines"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    // Without cards there is only Cancel, so the accepted signal cannot be emitted.
    if (adding > 0) {
        QPushButton* add = buttons->addButton(QStringLiteral("Add %1").arg(counted(adding, "Card", "Cards")),
                                              QDialogButtonBox::AcceptRole);
        add->setObjectName(QStringLiteral("ButtonAddAll"));
        // Default and focused, so Enter adds the cards at once.
        add->setDefault(true);
        add->setFocus();
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Room for a line of a card and a screenful of lines.
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 22);
}
