// The flash-card window's deck: marks, own cards, removing them, printing, and the text written
// over the pages' pictures.
#include "FormFlashCard.h"

#include "AddFlashCardDialog.h"
#include "ClickArea.h"
#include "FlashCardDrawing.h"
#include "OwnCardsDialog.h"
#include "PicturePrinting.h"
#include "PrintChoiceDialog.h"
#include "TextLayer.h"

#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

namespace {

QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// The Remembered list names this many cards at most, so that its box stays within the screen.
constexpr std::size_t listedWords = 20;

} // namespace

void FormFlashCard::LabelShowOnlyRemembered_Click() {
    onlyRemembered_ = !onlyRemembered_;
    refreshOpeningPage();
}

void FormFlashCard::LabelRemembered_Click() {
    std::vector<FlashCard> remembered = deck_.cards(true);
    if (remembered.empty()) {
        message(QStringLiteral("No card is marked remembered yet.\n\nOn the card page, tick Remembered (or "
                               "press R) on the cards you know."),
                QMessageBox::Ok);
        return;
    }
    QStringList words;
    for (std::size_t i = 0; i < std::min(remembered.size(), listedWords); ++i) {
        words.append(PicturePrinting::drawnCard(remembered[i]).word);
    }
    QString list = words.join(QStringLiteral(", "));
    if (remembered.size() > listedWords) {
        list += QStringLiteral(", and %1 more").arg(remembered.size() - listedWords);
    }
    message(QStringLiteral("Remembered: %1 of %2.\n\n%3")
                .arg(counted(remembered.size(), "card", "cards"))
                .arg(deck_.size())
                .arg(list),
            QMessageBox::Ok);
}

void FormFlashCard::LabelMarkRemembered_Click() {
    if (!cardPageShown() || run_.empty()) {
        return;
    }
    const std::string& word = run_.at(index_).word;
    deck_.setRemembered(word, !deck_.isRemembered(word));
    refreshCard();
    refreshOpeningPage();
}

void FormFlashCard::LabelAddFlashCard_Click() {
    auto* dialog = new AddFlashCardDialog(deck_, this);
    connect(dialog, &AddFlashCardDialog::cardAdded, this, &FormFlashCard::cardAdded);
    dialog->open();
}

// A new card joins the cards the page runs through (unless those are the remembered ones) and
// shows at once.
void FormFlashCard::cardAdded(const QString& word) {
    if (!onlyRemembered_) {
        run_ = deck_.cards(false);
        const auto added = std::find_if(
            run_.begin(), run_.end(), [&](const FlashCard& card) { return card.word == word.toStdString(); });
        showCard(std::size_t(std::distance(run_.begin(), std::min(added, run_.end() - 1))));
    }
    refreshCard();
    refreshOpeningPage();
}

void FormFlashCard::LabelRemoveAll_Click() {
    const std::size_t own = deck_.ownCount();
    const std::size_t marked = deck_.rememberedCount();
    const std::size_t builtIn = deck_.size() - own;
    if (own == 0 && marked == 0) {
        message(
            QStringLiteral("You have no own cards and no remembered marks, so there is nothing to remove."),
            QMessageBox::Ok);
        return;
    }
    message(QStringLiteral("Remove your %1 and the remembered marks of %2?\n\n"
                           "This cannot be undone. The %3 cards that come with the game stay.")
                .arg(counted(own, "own card", "own cards"), counted(marked, "card", "cards"))
                .arg(builtIn),
            QMessageBox::Yes | QMessageBox::No, [this] {
                deck_.removeOwnCardsAndMarks();
                refreshOpeningPage();
            });
}

// The player chooses which cards first; "due" counts by today's local date.
void FormFlashCard::LabelPrintCards_Click() {
    auto* choice = new PrintChoiceDialog(deck_, int(QDate(1970, 1, 1).daysTo(QDate::currentDate())), this);
    connect(choice, &PrintChoiceDialog::chosen, this, [this](const std::vector<FlashCard>& cards) {
        PicturePrinting::preview(
            this, windowTitle(),
            [cards](QPrinter& printer) { return PicturePrinting::printCards(printer, cards); },
            [this](const QString& fault) { message(fault, QMessageBox::Ok); });
    });
    choice->open();
}

void FormFlashCard::LabelOwnCards_Click() {
    auto* dialog = new OwnCardsDialog(deck_, OwnCardsDialog::fileDialogs(), this);
    connect(dialog, &OwnCardsDialog::deckChanged, this, &FormFlashCard::refreshOpeningPage);
    dialog->open();
}

void FormFlashCard::refreshOpeningPage() {
    const QString shown = QStringLiteral("Show only remembered cards: %1. Remembered: %2 of %3.")
                              .arg(onlyRemembered_ ? QStringLiteral("on") : QStringLiteral("off"))
                              .arg(deck_.rememberedCount())
                              .arg(deck_.size());
    openingText_->refresh(shown);
}

void FormFlashCard::paintOpeningPage(QPainter& painter) const {
    const QRect tickArea = LabelShowOnlyRemembered->geometry();
    FlashCardDrawing::paintTickBox(painter, QRectF(tickArea.topLeft(), QSizeF(16, 16)), onlyRemembered_);
    const QRect countArea = LabelRemembered->geometry();
    FlashCardDrawing::paintNote(painter,
                                QRectF(countArea.right() + 9, countArea.top(), 120, countArea.height()),
                                QStringLiteral("%1 of %2").arg(deck_.rememberedCount()).arg(deck_.size()));
}

void FormFlashCard::refreshCard() {
    if (run_.empty()) {
        return;
    }
    const FlashCard& card = run_.at(index_);
    const FlashCardDrawing::Card drawn = PicturePrinting::drawnCard(card);
    QString shown = QStringLiteral("Card %1 of %2").arg(index_ + 1).arg(run_.size());
    shown += deck_.isRemembered(card.word) ? QStringLiteral(", remembered. ") : QStringLiteral(". ");
    if (backShown()) {
        shown += QStringLiteral("%1: %2").arg(drawn.word, drawn.meaning);
        if (!drawn.example.isEmpty()) {
            shown += QStringLiteral(" Example: ") + drawn.example;
        }
    } else {
        shown += drawn.word;
        if (!drawn.partOfSpeech.isEmpty()) {
            shown += QStringLiteral(", ") + drawn.partOfSpeech;
        }
    }
    cardText_->refresh(shown);
}

void FormFlashCard::paintCard(QPainter& painter) const {
    if (run_.empty()) {
        return;
    }
    const FlashCard& card = run_.at(index_);
    const QRectF face(FlashCardDrawing::cardOnPage);
    FlashCardDrawing::paintPosition(painter, face,
                                    QStringLiteral("Card %1 of %2").arg(index_ + 1).arg(run_.size()));
    if (deck_.isRemembered(card.word)) {
        FlashCardDrawing::paintRememberedBox(painter, face, true);
    }
    if (backShown()) {
        FlashCardDrawing::paintBack(painter, face, PicturePrinting::drawnCard(card));
    } else {
        FlashCardDrawing::paintFront(painter, face, PicturePrinting::drawnCard(card));
    }
}
