#include "DeckImportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

QString DeckImportDialog::listing(const DeckText::Import& import) {
    QStringList lines;
    for (std::size_t i = 0; i < std::min(import.cards.size(), listedLines); ++i) {
        const DeckText::ImportLine& line = import.cards[i];
        lines.append(
            QStringLiteral("Line %1: adds %2: %3")
                .arg(line.line)
                .arg(QString::fromStdString(line.card.word), QString::fromStdString(line.card.meaning)));
    }
    if (import.cards.size() > listedLines) {
        lines.append(QStringLiteral("... and %1 more to add").arg(import.cards.size() - listedLines));
    }
    for (std::size_t i = 0; i < std::min(import.refusedLines.size(), listedLines); ++i) {
        const DeckText::RefusedLine& line = import.refusedLines[i];
        lines.append(QStringLiteral("Line %1: refused, %2")
                         .arg(line.line)
                         .arg(QString::fromStdString(DeckText::reason(line))));
    }
    if (import.refusedLines.size() > listedLines) {
        lines.append(QStringLiteral("... and %1 more refused").arg(import.refusedLines.size() - listedLines));
    }
    return lines.join(QLatin1Char('\n'));
}

DeckImportDialog::DeckImportDialog(const DeckText::Import& import, const QString& fileName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DeckImportDialog"));
    setWindowTitle(QStringLiteral("Import Cards"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);

    const std::size_t adding = import.cards.size();
    QString summary = QStringLiteral("%1: %2 can be added, %3 refused.")
                          .arg(fileName, counted(adding, "card", "cards"),
                               counted(import.refusedLines.size(), "line", "lines"));
    summary += adding > 0
                   ? QStringLiteral(" The cards are added all together, or none if you cancel. Parts of "
                                    "speech are not kept on your own cards.")
                   : QStringLiteral(" Nothing is added.");
    auto* intro = new QLabel(summary, this);
    intro->setObjectName(QStringLiteral("LabelSummary"));
    intro->setTextFormat(Qt::PlainText); // names the player's file
    intro->setWordWrap(true);

    auto* list = new QPlainTextEdit(listing(import), this);
    list->setObjectName(QStringLiteral("TextLines"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    if (adding > 0) {
        QPushButton* add = buttons->addButton(QStringLiteral("Add %1").arg(counted(adding, "Card", "Cards")),
                                              QDialogButtonBox::AcceptRole);
        add->setObjectName(QStringLiteral("ButtonAddAll"));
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
