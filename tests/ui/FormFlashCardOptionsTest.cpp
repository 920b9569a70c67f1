/*
 * Qt Test suite for the flash-card window's opening page. It drives that page through the
 * StudyFixture helpers (open, click, key, control) and reads back openingText() and the settings
 * in records(). The filter, shuffle and number-box tests check the visible text and the value
 * written under its SettingKey after each change. The last test swaps the fixture's records for a
 * KeptRecords store in a temporary folder. It closes the window and destroys that store before
 * opening a second one on the same folder, so only what reached the folder can show up.
 */
#include "StudyTesting.h"

#include "KeptRecords.h"

#include <QSpinBox>

using namespace StudyTesting;

// The opening page's filter, shuffle, number boxes and keys, and the settings kept in a real store.
class FormFlashCardOptionsTest : public QObject, public StudyFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test slot, so each test starts from whatever reset() restores
    // rather than from the marks, settings and window the previous test left.
    void cleanup();

    void filterOffersRememberedOrNotYetRemembered();
    void shuffledCardsComeInAnotherOrder();
    void openingPageWorksByKeyboard();
    void escClosesTheWindowFromEitherPage_data();
    void escClosesTheWindowFromEitherPage();
    void settingsAndGradesAreKeptOverARestart();
};

void FormFlashCardOptionsTest::cleanup() {
    reset();
}

void FormFlashCardOptionsTest::filterOffersRememberedOrNotYetRemembered() {
    // Two remembered cards leave deckSize() - 2 not yet remembered; under that filter the run
    // starts at card 1 and its second card is card 3, as checked below.
    records().setRemembered(builtInDeck().at(0).word, true);
    records().setRemembered(builtInDeck().at(2).word, true);
    open();
    click(control("LabelShowNotRemembered"));
    QVERIFY(openingText().contains(
        QStringLiteral("Show only remembered cards: off. Show only cards not yet remembered: on.")));
    // The filter is written to the records as the text "not remembered" as soon as the box is
    // ticked, before any card is shown.
    QCOMPARE(records().settings().at(SettingKey::deckFilter), std::string("not remembered"));
    // The two exclude each other.
    click(control("LabelShowOnlyRemembered"));
    QVERIFY(openingText().contains(
        QStringLiteral("Show only remembered cards: on. Show only cards not yet remembered: off.")));
    // Ticking the not-yet-remembered box again turns the other one off, so the card run below uses
    // the not-remembered filter.
    click(control("LabelShowNotRemembered"));
    click(control("LabelShowCards"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of %1. ").arg(deckSize() - 2) + word(1)));
    click(control("LabelNext"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 2 of %1. ").arg(deckSize() - 2) + word(3)));
    // Closing and letting deletions run means the next open() builds a fresh window that reads the
    // remembered marks set below.
    FormFlashCard::current()->close();
    processDeletions();

    // With every card marked there is nothing to run through, and the box says which tick to undo.
    for (const FlashCard& card : builtInDeck()) {
        records().setRemembered(card.word, true);
    }
    open();
    click(control("LabelShowCards"));
    // The stored filter is still "not remembered", so with every card marked no card is left and a
    // message box comes up instead of the card page; pressing Ok closes it before the test ends.
    QVERIFY(messageBox() != nullptr);
    QVERIFY(messageBox()->text().startsWith(QStringLiteral("Every card is marked remembered")));
    QVERIFY(messageBox()->text().contains(QStringLiteral("Untick \"Show only cards not yet remembered\"")));
    press(QMessageBox::Ok);
}

void FormFlashCardOptionsTest::shuffledCardsComeInAnotherOrder() {
    open();
    click(control("LabelShuffle"));
    QVERIFY(openingText().contains(QStringLiteral("Shuffle the cards: on.")));
    // Shuffle is kept as the text "shuffled" under SettingKey::deckOrder.
    QCOMPARE(records().settings().at(SettingKey::deckOrder), std::string("shuffled"));
    click(control("LabelShowCards"));
    QStringList first;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(cardText().startsWith(QStringLiteral("Card %1 of %2. ").arg(i + 1).arg(deckSize())));
        // The word is the text after the first ". " up to the first comma, e.g. "Card 1 of N.
        // word, noun" gives "word".
        first << cardText().section(QStringLiteral(". "), 1).section(',', 0, 0);
        click(control("LabelNext"));
    }
    QStringList listed;
    for (std::size_t i = 0; i < 10; ++i) {
        listed << word(i);
    }
    // The test relies on the shuffle not leaving the first ten cards in deck order; the set size
    // of 10 shows no card came twice among them.
    QVERIFY(first != listed);
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 10);
}

void FormFlashCardOptionsTest::openingPageWorksByKeyboard() {
    FormFlashCard* window = open();
    // The expected Tab chain, starting from the control that has the focus when the window opens;
    // Tab past the last wraps to the first and Backtab from the first goes to the last.
    const QStringList order{"LabelStudy",
                            "SpinDailyLimit",
                            "SpinRetention",
                            "LabelShowOnlyRemembered",
                            "LabelShowNotRemembered",
                            "LabelShuffle",
                            "LabelRemembered",
                            "LabelOwnCards",
                            "LabelShowCards",
                            "LabelPrintCards",
                            "LabelRemoveAll"};
    for (const QString& name : order) {
        QCOMPARE(window->focusWidget()->objectName(), name);
        key(Qt::Key_Tab);
    }
    QCOMPARE(window->focusWidget()->objectName(), order.first());
    key(Qt::Key_Backtab);
    QCOMPARE(window->focusWidget()->objectName(), order.last());

    // Space ticks the box that has the focus; the number boxes take the arrow keys.
    control("LabelShuffle")->setFocus();
    key(Qt::Key_Space);
    QVERIFY(openingText().contains(QStringLiteral("Shuffle the cards: on.")));
    control("SpinDailyLimit")->setFocus();
    // Up raises the daily limit by one, from the 20 the page shows by default to 21.
    key(Qt::Key_Up);
    QVERIFY(openingText().contains(QStringLiteral("New today: 21. New cards a day: 21.")));
    control("SpinRetention")->setFocus();
    key(Qt::Key_Down);
    // Down lowers retention from 90 % to 89 %, which is stored as the fraction "0.89".
    QVERIFY(openingText().contains(QStringLiteral("Retention: 89 %.")));
    QCOMPARE(records().settings().at(SettingKey::requestedRetention), std::string("0.89"));

    control("LabelShowCards")->setFocus();
    key(Qt::Key_Return);
    QVERIFY(control("PicFlash")->isVisible());
    // After Return on Show Cards the focus sits on the window itself rather than on a control of
    // the now hidden opening page.
    QCOMPARE(window->focusWidget(), window);
}

void FormFlashCardOptionsTest::escClosesTheWindowFromEitherPage_data() {
    // A row either sets the focus on an opening-page control (page empty) or clicks a control that
    // turns to another page (focus empty).
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("page");
    QTest::addRow("opening page, Study") << "LabelStudy"
                                         << "";
    QTest::addRow("opening page, a number box") << "SpinDailyLimit"
                                                << "";
    QTest::addRow("opening page, a tick box") << "LabelShuffle"
                                              << "";
    QTest::addRow("card page") << ""
                               << "LabelShowCards";
    QTest::addRow("study") << ""
                           << "LabelStudy";
}

void FormFlashCardOptionsTest::escClosesTheWindowFromEitherPage() {
    QFETCH(QString, focus);
    QFETCH(QString, page);
    openOnDay(0);
    if (!page.isEmpty()) {
        click(control(page));
    } else {
        control(focus)->setFocus();
    }
    key(Qt::Key_Escape);
    // Esc leaves no current window, whichever page or control had the focus.
    QCOMPARE(FormFlashCard::current(), nullptr);
}

// The real store: what was set and graded is there after the program starts again.
void FormFlashCardOptionsTest::settingsAndGradesAreKeptOverARestart() {
    // The inner block ends the first store's life before the second opens the same folder, so the
    // reopened store sees only what was saved there.
    QTemporaryDir folder;
    {
        KeptRecords kept(folder.path().toStdString());
        QVERIFY(kept.saving());
        openOnDay(0, &kept);
        auto* limit = control<QSpinBox>("SpinDailyLimit");
        limit->setFocus();
        // Selecting the whole value first makes the typed "3" replace the default 20 instead of
        // being added to it.
        limit->selectAll();
        QTest::keyClicks(limit, "3");
        auto* retention = control<QSpinBox>("SpinRetention");
        retention->setFocus();
        // Up takes retention from 90 % to 91 %.
        key(Qt::Key_Up);
        click(control("LabelShowNotRemembered"));
        click(control("LabelShuffle"));
        QVERIFY(openingText().startsWith(QStringLiteral("Due today: 0. New today: 3. New cards a day: 3. "
                                                        "Retention: 91 %.")));
        control("LabelStudy")->setFocus();
        studyByKeys();
        // Key 4 grades the first study card Easy, so exactly one card has a schedule afterwards.
        gradeByKeys(Qt::Key_4);
        FormFlashCard::current()->close();
        processDeletions();
    }
    KeptRecords reopened(folder.path().toStdString());
    QCOMPARE(reopened.cardSchedules().size(), std::size_t(1));
    // Easy at 91 % retention: 14 days rather than 90 %'s 16.
    QCOMPARE(reopened.cardSchedules().begin()->second.dueDay, dayNumber(14));
    openOnDay(0, &reopened);
    // New today drops from 3 to 2 because one new card was already studied on day 0; on failure,
    // the actual text is printed.
    QVERIFY2(openingText().startsWith(QStringLiteral(
                 "Due today: 0. New today: 2. New cards a day: 3. Retention: 91 %. Show only remembered "
                 "cards: off. Show only cards not yet remembered: on. Shuffle the cards: on.")),
             qPrintable(openingText()));
    QCOMPARE(control<QSpinBox>("SpinDailyLimit")->value(), 3);
    QCOMPARE(control<QSpinBox>("SpinRetention")->value(), 91);
    FormFlashCard::current()->close();
    processDeletions();
}

QTEST_MAIN(FormFlashCardOptionsTest)
#include "FormFlashCardOptionsTest.moc"
