/*
 * Drives the real flash-card window with clicks and keys, and checks the deck in two places: the
 * session records the window writes to, and the accessible texts of the card and opening pages.
 * Each test seeds the records directly when it needs marks or own cards before opening, then opens
 * the window over them. Cleanup closes the window and swaps in empty records, so no mark or card
 * carries into the next test or data row. Boxes, the add dialog and the print preview are the
 * window's real ones, found by object name or type. After each one closes, processDeletions lets
 * it be deleted before the test checks that it is gone.
 */
#include "FlashCardTesting.h"

#include <QPrintPreviewDialog>

using namespace FlashCardTesting;

namespace {

// A single word long enough that the add dialog refuses it for the front of a card.
const QString longWord = QStringLiteral("Antidisestablishmentarianistically");
// Twelve copies of a 36-character phrase, 432 characters in all, used as a meaning or example that
// the back of a card cannot hold.
const QString longText = QStringLiteral("far too long for the back of a card ").repeated(12);

} // namespace

// QObject comes first among the bases, as moc requires for the slots; the fixture adds open,
// controls and the box helpers.
class FormFlashCardDeckTest : public QObject, public FlashCardFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void markingFromTheCardPage_data();
    void markingFromTheCardPage();
    void onlyRememberedRunsThroughTheMarkedCards();
    void onlyRememberedWithNoneMarkedSaysSo_data();
    void onlyRememberedWithNoneMarkedSaysSo();
    void rememberedListsTheMarkedCards();
    void addingACardKeepsItAndShowsIt();
    void addDialogRefusesWhatItCannotKeep_data();
    void addDialogRefusesWhatItCannotKeep();
    void addDialogCloseKeepsNothing();
    void removeAllAsksFirst_data();
    void removeAllAsksFirst();
    void removeAllWithNothingToRemoveSaysSo();
    void printCardsOpensThePrintPreview();
};

// Runs after every test function and every data row, so each one starts with no own cards and no
// remembered marks.
void FormFlashCardDeckTest::cleanup() {
    reset();
}

// Both ways of toggling the mark must go through the same steps and give the same results below.
void FormFlashCardDeckTest::markingFromTheCardPage_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addRow("the Remembered box") << false;
    QTest::addRow("the R key") << true;
}

void FormFlashCardDeckTest::markingFromTheCardPage() {
    QFETCH(bool, byKey);
    FormFlashCard* window = open();
    QVERIFY(openingText().contains(QStringLiteral("Remembered: 0 of %1.").arg(deckSize())));
    // Showing the cards starts at the first card, so one Next lands on deck index 1, which the
    // card text calls Card 2.
    click(control("LabelShowCards"));
    click(control("LabelNext"));
    // The R key goes to the window itself, while the box is clicked where the window's outline
    // shows it.
    const auto toggle = [&] {
        if (byKey) {
            QTest::keyClick(window, Qt::Key_R);
        } else {
            click(control("LabelMarkRemembered"));
        }
    };
    const std::string second = builtInDeck().at(1).word;
    toggle();
    // The mark reaches the records at once, not when the window closes.
    QCOMPARE(records().rememberedWords(), std::vector<std::string>{second});
    QVERIFY(cardText().startsWith(QStringLiteral("Card 2 of %1, remembered. ").arg(deckSize())));
    // The opening page's count follows the mark even while the card page is the one on screen.
    QVERIFY(openingText().contains(QStringLiteral("Remembered: 1 of %1.").arg(deckSize())));
    // The mark stays with its card.
    click(control("LabelNext"));
    QVERIFY(!cardText().contains(QStringLiteral("remembered")));
    click(control("LabelPrevious"));
    QVERIFY(cardText().contains(QStringLiteral(", remembered.")));

    // The same action unmarks the card: the word leaves the records rather than being added twice.
    toggle();
    QVERIFY(records().rememberedWords().empty());
    QVERIFY(!cardText().contains(QStringLiteral("remembered")));
    QVERIFY(openingText().contains(QStringLiteral("Remembered: 0 of")));
}

void FormFlashCardDeckTest::onlyRememberedRunsThroughTheMarkedCards() {
    // Marks set in the records before open count when the window starts, so indexes 4 and 9 give 2
    // of the deck.
    records().setRemembered(builtInDeck().at(4).word, true);
    records().setRemembered(builtInDeck().at(9).word, true);
    open();
    QVERIFY(openingText().contains(QStringLiteral("Show only remembered cards: off.")));
    QVERIFY(openingText().contains(QStringLiteral("Remembered: 2 of %1.").arg(deckSize())));
    // Each click flips the option, and the third click leaves it on for the run below.
    click(control("LabelShowOnlyRemembered"));
    QVERIFY(openingText().contains(QStringLiteral("Show only remembered cards: on.")));
    click(control("LabelShowOnlyRemembered"));
    QVERIFY(openingText().contains(QStringLiteral("Show only remembered cards: off.")));
    click(control("LabelShowOnlyRemembered"));

    click(control("LabelShowCards"));
    const QString fifth = QString::fromStdString(builtInDeck().at(4).word);
    const QString tenth = QString::fromStdString(builtInDeck().at(9).word);
    // With the option on, the run holds only the two marked cards, numbered 1 and 2 in deck order.
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of 2, remembered. ") + fifth));
    click(control("LabelNext"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 2 of 2, remembered. ") + tenth));
    // Unmarked, the card stays in this run so the user can mark it again.
    click(control("LabelMarkRemembered"));
    // The count stays at 2 although the card is no longer marked.
    QVERIFY(cardText().startsWith(QStringLiteral("Card 2 of 2. ") + tenth));
    // Next from card 2 of 2 goes round to card 1.
    click(control("LabelNext"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of 2, remembered. ") + fifth));
}

void FormFlashCardDeckTest::onlyRememberedWithNoneMarkedSaysSo_data() {
    // Each row names the control clicked and a phrase the box must contain.
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("expected");
    QTest::addRow("LabelShowCards") << "LabelShowCards"
                                    << "nothing to show";
}

void FormFlashCardDeckTest::onlyRememberedWithNoneMarkedSaysSo() {
    QFETCH(QString, area);
    QFETCH(QString, expected);
    open();
    click(control("LabelShowOnlyRemembered"));
    click(control(area));
    QMessageBox* box = messageBox();
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Quor-vex 4.0"));
    // The box blocks only the flash-card window, not the rest of the application.
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(box->text().startsWith(QStringLiteral("No card is marked remembered yet")));
    QVERIFY(box->text().contains(expected));
    // Clicking to show cards with nothing marked must not open a print preview.
    QCOMPARE(box->findChild<QPrintPreviewDialog*>(), nullptr);
    press(QMessageBox::Ok);
    // After OK the window stays on the opening page, and no card page opens for an empty run.
    QVERIFY(control("PicFirstFlash")->isVisible());
    QVERIFY(!control("PicFlash")->isVisible());
}

void FormFlashCardDeckTest::rememberedListsTheMarkedCards() {
    open();
    // With nothing marked, the window still answers the click with a box saying so.
    click(control("LabelRemembered"));
    QVERIFY(messageBox() != nullptr);
    QVERIFY(messageBox()->text().startsWith(QStringLiteral("No card is marked remembered yet.")));
    // The real box answers the Enter key.
    QTest::keyClick(messageBox(), Qt::Key_Return);
    processDeletions();
    QCOMPARE(messageBox(), nullptr);

    // Marks set while the window is open appear in the next box, so the list is read from the
    // records at each click.
    records().setRemembered("Lucid", true);
    records().setRemembered("Abate", true);
    click(control("LabelRemembered"));
    QVERIFY(messageBox() != nullptr);
    // Marked as Lucid then Abate, the box lists them as Abate, Lucid, after the count.
    QCOMPARE(messageBox()->text(),
             QStringLiteral("Remembered: 2 cards of %1.\n\nAbate, Lucid").arg(deckSize()));
    press(QMessageBox::Ok);
}

void FormFlashCardDeckTest::addingACardKeepsItAndShowsIt() {
    open();
    // The word is typed with spaces around it and kept trimmed; the example is left empty.
    QPointer<QDialog> dialog =
        addCard(QStringLiteral("  Zephyr "), QStringLiteral("a soft, gentle breeze"), QStringLiteral(""));
    processDeletions();
    QVERIFY(dialog.isNull());
    // The unsigned literal matches the type of size() on the records' card list, which QCOMPARE
    // needs on both sides.
    QCOMPARE(records().ownCards().size(), 1u);
    QCOMPARE(records().ownCards().front().word, "Zephyr");
    QCOMPARE(records().ownCards().front().meaning, "a soft, gentle breeze");
    // The new card goes at the end and is shown at once, front only: with N cards in the deck it
    // is card N+1 of N+1.
    QCOMPARE(cardText(), QStringLiteral("Card %1 of %1. Zephyr").arg(deckSize() + 1));
    // LabelShow turns the card, adding the meaning after a colon.
    click(control("LabelShow"));
    QCOMPARE(cardText(), QStringLiteral("Card %1 of %1. Zephyr: a soft, gentle breeze").arg(deckSize() + 1));
    // From the last card, Next goes round to the first.
    click(control("LabelNext"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of %1. ").arg(deckSize() + 1)));
    // The opening page's total grows with the added card.
    QVERIFY(openingText().contains(QStringLiteral("of %1.").arg(deckSize() + 1)));

    addCard(QStringLiteral("Quixotic"), QStringLiteral("exceedingly idealistic"),
            QStringLiteral("His quixotic plan never left the page."));
    processDeletions();
    QCOMPARE(records().ownCards().size(), 2u);
    // A given example is kept as typed.
    QCOMPARE(records().ownCards().back().example, "His quixotic plan never left the page.");
    QCOMPARE(cardText(), QStringLiteral("Card %1 of %1. Quixotic").arg(deckSize() + 2));
}

void FormFlashCardDeckTest::addDialogRefusesWhatItCannotKeep_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("message");
    // The last three rows show that the duplicate check ignores case and that own cards count as
    // part of the deck.
    QTest::addRow("empty word") << ""
                                << "a meaning"
                                << ""
                                << "Write the word for the front of the card.";
    QTest::addRow("word of spaces") << "   "
                                    << "a meaning"
                                    << ""
                                    << "Write the word for the front of the card.";
    QTest::addRow("empty meaning") << "Zephyr"
                                   << ""
                                   << "An example."
                                   << "Write the meaning for the back of the card.";
    QTest::addRow("word too long") << longWord << "a meaning"
                                   << ""
                                   << "The word is too long to fit on the front of the card. Shorten it.";
    QTest::addRow("meaning too long")
        << "Zephyr" << longText << ""
        << "The meaning is too long to fit on the back of the card. Shorten it.";
    QTest::addRow("example too long")
        << "Zephyr"
        << "a breeze" << longText << "The example is too long to fit on the back of the card. Shorten it.";
    QTest::addRow("word of the deck") << "Candid"
                                      << "frank"
                                      << ""
                                      << "\"Candid\" is in the deck already.";
    // The message quotes the word as typed, not the deck's spelling of it.
    QTest::addRow("word of the deck in another case") << "lUCID"
                                                      << "clear"
                                                      << ""
                                                      << "\"lUCID\" is in the deck already.";
    QTest::addRow("own word again") << "Petrichor"
                                    << "a smell"
                                    << ""
                                    << "\"Petrichor\" is in the deck already.";
}

void FormFlashCardDeckTest::addDialogRefusesWhatItCannotKeep() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QString, example);
    QFETCH(QString, message);
    // This one own card gives the last row its duplicate and makes the deck N+1 cards.
    records().addOwnCard({"Petrichor", "the smell of rain on dry earth", ""});
    open();
    QPointer<QDialog> dialog = addCard(word, meaning, example);
    processDeletions();
    // A refused card leaves the dialog alive and visible, so the user can correct it.
    QVERIFY(!dialog.isNull());
    QVERIFY(dialog->isVisible());
    auto* error = dialog->findChild<QLabel*>("LabelError");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), message);
    // Nothing was added: only the seeded card is in the records.
    QCOMPARE(records().ownCards().size(), 1u);
    QCOMPARE(records().ownCards().front().word, "Petrichor");
    // The card page still shows the first card, and the deck is still N+1.
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of %1. ").arg(deckSize() + 1)));
}

void FormFlashCardDeckTest::addDialogCloseKeepsNothing() {
    open();
    click(control("LabelShowCards"));
    click(control("LabelAddFlashCard"));
    QPointer<QDialog> dialog = addDialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("TextWord"), QStringLiteral("Zephyr"));
    QTest::keyClicks(dialog->findChild<QLineEdit*>("TextMeaning"), QStringLiteral("a breeze"));
    // Close discards the fields already typed in.
    QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonClose"), Qt::LeftButton);
    processDeletions();
    // The QPointer going null shows that the closed dialog was deleted.
    QVERIFY(dialog.isNull());
    QVERIFY(records().ownCards().empty());
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of %1. ").arg(deckSize())));
}

void FormFlashCardDeckTest::removeAllAsksFirst_data() {
    // Holds either a StandardButton value or a key code; the test tells them apart by comparing
    // with the two keys.
    QTest::addColumn<int>("answer"); // a button, or a key
    QTest::addColumn<bool>("removed");
    QTest::addRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::addRow("No") << int(QMessageBox::No) << false;
    QTest::addRow("Enter takes the default, No") << int(Qt::Key_Return) << false;
    QTest::addRow("Escape") << int(Qt::Key_Escape) << false;
}

void FormFlashCardDeckTest::removeAllAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, removed);
    // Two own cards and three marks, one of them on an own card, which the question counts as 2
    // and 3.
    records().addOwnCard({"Zephyr", "a soft breeze", ""});
    records().addOwnCard({"Petrichor", "the smell of rain on dry earth", ""});
    records().setRemembered("Zephyr", true);
    records().setRemembered("Abate", true);
    records().setRemembered("Lucid", true);
    open();
    click(control("LabelRemoveAll"));
    QMessageBox* box = messageBox();
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), QStringLiteral("Remove your 2 own cards and the remembered marks of 3 cards?\n\n"
                                         "This cannot be undone. The %1 cards that come with the game stay.")
                              .arg(deckSize()));
    if (answer == Qt::Key_Return || answer == Qt::Key_Escape) {
        // The keys go to the box itself, as a user presses them with the box active.
        QTest::keyClick(box, Qt::Key(answer));
        processDeletions();
        QCOMPARE(messageBox(), nullptr);
    } else {
        // press also checks that the box has closed.
        press(QMessageBox::StandardButton(answer));
    }
    QCOMPARE(records().ownCards().size(), removed ? 0u : 2u);
    QCOMPARE(records().rememberedWords().size(), removed ? 0u : 3u);
    // Kept, the total includes the two own cards, giving 3 of N+2; removed, it falls back to 0 of
    // N.
    QVERIFY(openingText().contains(removed ? QStringLiteral("Remembered: 0 of %1.").arg(deckSize())
                                           : QStringLiteral("Remembered: 3 of %1.").arg(deckSize() + 2)));
    click(control("LabelShowCards"));
    // The card page agrees with the opening page on the deck size.
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of %1").arg(removed ? deckSize() : deckSize() + 2)));
}

void FormFlashCardDeckTest::removeAllWithNothingToRemoveSaysSo() {
    open();
    click(control("LabelRemoveAll"));
    QVERIFY(messageBox() != nullptr);
    QCOMPARE(messageBox()->text(),
             QStringLiteral("You have no own cards and no remembered marks, so there is nothing to remove."));
    // With nothing to remove, the box only tells the user so and offers no Yes.
    QCOMPARE(messageBox()->button(QMessageBox::Yes), nullptr);
    press(QMessageBox::Ok);
    // The window stays open after the notice.
    QCOMPARE(FormFlashCard::current()->isVisible(), true);
}

// The real print preview, opened over the window and closed again.
void FormFlashCardDeckTest::printCardsOpensThePrintPreview() {
    FormFlashCard* window = open();
    // Goes through the print choice dialog, choosing the whole deck, which leads to the preview.
    printWholeDeck();
    QCoreApplication::processEvents();
    QPointer<QPrintPreviewDialog> preview = window->findChild<QPrintPreviewDialog*>();
    QVERIFY(preview != nullptr);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowModality(), Qt::WindowModal);
    // The preview is the active modal widget, so it blocks the window until it closes.
    QCOMPARE(QApplication::activeModalWidget(), preview.data());
    // Escape closes the preview without printing.
    QTest::keyClick(preview, Qt::Key_Escape);
    processDeletions();
    QVERIFY(preview.isNull());
    // The same window outlives the preview and is back on its opening page.
    QCOMPARE(FormFlashCard::current(), window);
    QVERIFY(control("PicFirstFlash")->isVisible());
}

// Creates the application that the widgets need and runs every private slot; the moc include
// follows because the Q_OBJECT class is defined in this file.
QTEST_MAIN(FormFlashCardDeckTest)
#include "FormFlashCardDeckTest.moc"
