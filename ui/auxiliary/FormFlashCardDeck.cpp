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

#include "LayoutQt.h"
#include "SideWindowsLayout.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>

namespace {

namespace L = Layout::FormFlashCard;

QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// The Remembered list names this many cards at most, so that its box stays within the screen.
constexpr std::size_t listedWords = 20;

} // namespace

// Toggles between Remembered and All. From NotRemembered a click turns on Remembered.
void FormFlashCard::LabelShowOnlyRemembered_Click() {
    setFilter(settings_.filter == DeckFilter::Remembered ? DeckFilter::All : DeckFilter::Remembered);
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
    // Names at most listedWords cards. For example, 25 remembered cards give 20 words, then ", and
    // 5 more".
    for (std::size_t i = 0; i < std::min(remembered.size(), listedWords); ++i) {
        // Uses the word as it is drawn on the card, not the raw deck entry.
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
    const FlashCard* card = shownCard();
    // Works only on the card page with a card shown, so the R key on an empty run does nothing.
    if (!cardPageShown() || card == nullptr) {
        return;
    }
    // The word is copied first, and the toggle goes by that word without reading through `card`
    // after the deck changes.
    const std::string word = card->word;
    deck_.setRemembered(word, !deck_.isRemembered(word));
    refreshCard();
    // Both pages are refreshed, as each shows the remembered count.
    refreshOpeningPage();
}

void FormFlashCard::LabelAddFlashCard_Click() {
    // The dialog is parented to this window and reports each added word through cardAdded.
    auto* dialog = new AddFlashCardDialog(deck_, this);
    connect(dialog, &AddFlashCardDialog::cardAdded, this, &FormFlashCard::cardAdded);
    dialog->open();
}

// A new card joins the cards the page runs through (unless those are the remembered ones) and
// shows at once.
void FormFlashCard::cardAdded(const QString& word) {
    // Under the Remembered filter the run is left as it is, since a new card carries no mark.
    if (settings_.filter != DeckFilter::Remembered) {
        run_ = runCards();
        const auto added = std::find_if(
            run_.begin(), run_.end(), [&](const FlashCard& card) { return card.word == word.toStdString(); });
        // Clamps to the last card when the added word is not in the rebuilt run.
        showCard(std::size_t(std::distance(run_.begin(), std::min(added, run_.end() - 1))));
    }
    // Also redraws the opening page, whose card and remembered counts have changed.
    refreshCard();
    refreshOpeningPage();
}

void FormFlashCard::LabelRemoveAll_Click() {
    const std::size_t own = deck_.ownCount();
    const std::size_t marked = deck_.rememberedCount();
    // The built-in count is the deck size minus the own cards, and only that count stays after
    // removal.
    const std::size_t builtIn = deck_.size() - own;
    // Stops early when there is neither an own card nor a mark.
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
                // Runs only when the player answers Yes.
                deck_.removeOwnCardsAndMarks();
                refreshOpeningPage();
            });
}

// The player chooses which cards first; "due" counts by today's local date.
void FormFlashCard::LabelPrintCards_Click() {
    // today() is passed in, so "due" in the choice counts by the same day as the study counts.
    auto* choice = new PrintChoiceDialog(deck_, today(), this);
    // The chosen cards are captured by value into the print callback, and any printing fault is
    // shown as a message over this window.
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
    // Any change the dialog reports redraws the opening page's counts.
    connect(dialog, &OwnCardsDialog::deckChanged, this, &FormFlashCard::refreshOpeningPage);
    dialog->open();
}

QString FormFlashCard::nothingToRun(const QString& verb) const {
    // The first text is used only for the NotRemembered filter. Any other filter, All included,
    // gets the second text. With verb "show" it reads "...so there is nothing to show."
    if (settings_.filter == DeckFilter::NotRemembered) {
        return QStringLiteral("Every card is marked remembered, so there is nothing to %1.\n\n"
                              "Untick \"Show only cards not yet remembered\" to %1 the whole deck.")
            .arg(verb);
    }
    return QStringLiteral("No card is marked remembered yet, so there is nothing to %1.\n\n"
                          "Untick \"Show only remembered cards\" to %1 the whole deck, and tick "
                          "Remembered (or press R) on the cards you know.")
        .arg(verb);
}

void FormFlashCard::refreshOpeningPage() {
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // The counts are cached in counts_ when the opening page is refreshed.
    counts_ = dayCounts();
    const StudySession::Counts& counts = counts_;
    // The same facts the page paints, joined into one string for the text layer.
    const QString shown =
        QStringLiteral("Due today: %1. New today: %2. New cards a day: %3. Retention: %4 %. "
                       "Show only remembered cards: %5. Show only cards not yet remembered: %6. "
                       "Shuffle the cards: %7. Remembered: %8 of %9.")
            .arg(counts.dueToday)
            .arg(counts.newToday)
            .arg(settings_.dailyLimit)
            .arg(settings_.retentionPercent)
            .arg(onOff(settings_.filter == DeckFilter::Remembered),
                 onOff(settings_.filter == DeckFilter::NotRemembered),
                 onOff(settings_.order == DeckOrder::Shuffled))
            .arg(deck_.rememberedCount())
            .arg(deck_.size());
    openingText_->refresh(shown);
}

void FormFlashCard::paintOpeningPage(QPainter& painter) const {
    const std::pair<const ClickArea*, bool> ticks[] = {
        {LabelShowOnlyRemembered, settings_.filter == DeckFilter::Remembered},
        {LabelShowNotRemembered, settings_.filter == DeckFilter::NotRemembered},
        {LabelShuffle, settings_.order == DeckOrder::Shuffled}};
    for (const auto& [area, ticked] : ticks) {
        // Each tick box sits at the layout's tickBox offset from the top-left of its click area.
        const QRect box = LayoutQt::rect(L::tickBox).translated(area->geometry().topLeft());
        FlashCardDrawing::paintTickBox(painter, QRectF(box), ticked);
    }
    // Counts again at each paint rather than reading counts_.
    const StudySession::Counts counts = dayCounts();
    FlashCardDrawing::paintNote(
        painter, QRectF(LayoutQt::rect(L::studyCounts)),
        QStringLiteral("Due today: %1     New today: %2").arg(counts.dueToday).arg(counts.newToday));
    FlashCardDrawing::paintNote(painter, QRectF(LayoutQt::rect(L::rememberedCount)),
                                QStringLiteral("%1 of %2").arg(deck_.rememberedCount()).arg(deck_.size()));
}

void FormFlashCard::refreshCard() {
    // With no card shown nothing is written, and the last text stays.
    const FlashCard* card = shownCard();
    if (card == nullptr) {
        return;
    }
    const FlashCardDrawing::Card drawn = PicturePrinting::drawnCard(*card);
    // Outside a session the position reads like "Card 3 of 12" for index_ 2 of a 12-card run.
    QString shown =
        studying() ? studyText() : QStringLiteral("Card %1 of %2").arg(index_ + 1).arg(run_.size());
    shown += deck_.isRemembered(card->word) ? QStringLiteral(", remembered. ") : QStringLiteral(". ");
    // The back gives the word and meaning, plus the example when there is one. The front gives the
    // word and its part of speech when there is one.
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
    // The come-back summary is added only in a session once the answer is shown.
    if (studying() && backShown()) {
        shown += comeBackSummary();
    }
    cardText_->refresh(shown);
}

void FormFlashCard::paintCard(QPainter& painter) const {
    // Paints the same content refreshCard writes out: position, remembered box, the face and, in a
    // session, the grade buttons.
    const FlashCard* card = shownCard();
    if (card == nullptr) {
        return;
    }
    const QRectF face(FlashCardDrawing::cardOnPage);
    FlashCardDrawing::paintPosition(
        painter, face,
        studying() ? studyText() : QStringLiteral("Card %1 of %2").arg(index_ + 1).arg(run_.size()));
    if (deck_.isRemembered(card->word)) {
        FlashCardDrawing::paintRememberedBox(painter, face, true);
    }
    if (backShown()) {
        FlashCardDrawing::paintBack(painter, face, PicturePrinting::drawnCard(*card));
    } else {
        FlashCardDrawing::paintFront(painter, face, PicturePrinting::drawnCard(*card));
    }
    if (studying()) {
        paintStudyButtons(painter);
    }
}
