#include "FlashCardTesting.h"

#include "KeptRecords.h"
#include "PlayerRecords.h"
#include "schedule/LocalDay.h"

#include <QSpinBox>

#include <chrono>

using namespace FlashCardTesting;

namespace {

using Clock = std::chrono::system_clock;

// Noon, so that no time zone moves the day.
const Clock::time_point firstNoon =
    Clock::time_point(std::chrono::sys_days(std::chrono::year(2027) / std::chrono::March / 1)) +
    std::chrono::hours(12);

QString word(std::size_t index) {
    return QString::fromStdString(builtInDeck().at(index).word);
}

} // namespace

class FormFlashCardStudyTest : public QObject, public FlashCardFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void gradesSayWhenTheCardComesBackAndKeepIt_data();
    void gradesSayWhenTheCardComesBackAndKeepIt();
    void studyRunsDueCardsFirstThenNewOnesUpToTheLimit();
    void aWeekOfStudyByKeys();
    void filterOffersRememberedOrNotYetRemembered();
    void shuffledCardsComeInAnotherOrder();
    void openingPageWorksByKeyboard();
    void escClosesTheWindowFromEitherPage_data();
    void escClosesTheWindowFromEitherPage();
    void settingsAndGradesAreKeptOverARestart();

private:
    // The window over the test's records, on the day `days` after the first.
    FormFlashCard* openOnDay(int days, PlayerRecords* over = nullptr) {
        now_ = firstNoon + std::chrono::days(days);
        ImageFiles::setImagesFolder(images().path());
        FormFlashCard::openWithClock(over != nullptr ? *over : records(), [this] { return now_; });
        FormFlashCard* window = FormFlashCard::current();
        Q_ASSERT(window != nullptr);
        return window;
    }
    int dayNumber(int days) const { return localDay(firstNoon + std::chrono::days(days)); }

    static void key(Qt::Key pressed) {
        FormFlashCard* window = FormFlashCard::current();
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, pressed);
    }
    // The word of the card the study shows now.
    QString shownWord() {
        const QString text = cardText();
        return text.section(QStringLiteral(". "), 1).section(QStringLiteral(","), 0, 0);
    }
    // Starts the day's study from the opening page by keyboard, as the page opens with Study focused.
    void studyByKeys() {
        QCOMPARE(FormFlashCard::current()->focusWidget()->objectName(), QStringLiteral("LabelStudy"));
        key(Qt::Key_Return);
        QVERIFY(control("PicFlash")->isVisible());
    }
    // Turns the card and grades it by its key; gives the word graded.
    QString gradeByKeys(Qt::Key grade) {
        const QString graded = shownWord();
        key(Qt::Key_Space);
        key(grade);
        return graded;
    }
    void finishDay(int graded) {
        QMessageBox* box = messageBox();
        QVERIFY(box != nullptr);
        QCOMPARE(box->text().section('\n', 0, 0), QStringLiteral("That is all for today: %1 %2 graded.")
                                                      .arg(graded)
                                                      .arg(graded == 1 ? "card" : "cards"));
        press(QMessageBox::Ok);
        QVERIFY(control("PicFirstFlash")->isVisible());
    }

    Clock::time_point now_ = firstNoon;
};

void FormFlashCardStudyTest::cleanup() {
    reset();
}

void FormFlashCardStudyTest::gradesSayWhenTheCardComesBackAndKeepIt_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("days");
    const int days[] = {0, 1, 3, 16}; // a new card's intervals at 90 % retention
    for (bool byKey : {true, false}) {
        for (int grade = 1; grade <= 4; ++grade) {
            QTest::addRow("%s %d", byKey ? "key" : "button", grade) << byKey << grade << days[grade - 1];
        }
    }
}

void FormFlashCardStudyTest::gradesSayWhenTheCardComesBackAndKeepIt() {
    QFETCH(bool, byKey);
    QFETCH(int, grade);
    QFETCH(int, days);
    FormFlashCard* window = openOnDay(0);
    click(control("LabelStudy"));
    QVERIFY(cardText().startsWith(QStringLiteral("Study: 20 to go. ") + word(0)));
    QVERIFY(!control("LabelAgain")->isVisible());
    // Not before the answer is shown.
    QTest::keyClick(window, Qt::Key(Qt::Key_0 + grade));
    QVERIFY(records().cardSchedules().empty());

    if (byKey) {
        QTest::keyClick(window, Qt::Key_Space);
    } else {
        click(control("LabelShowAnswer"));
    }
    QVERIFY(cardText().endsWith(QStringLiteral(" Again: again today. Hard: 1 d. Good: 3 d. Easy: 16 d.")));
    for (const char* area : {"LabelPrevious", "LabelNext", "LabelAddFlashCard", "LabelShowAnswer"}) {
        QVERIFY2(!control(area)->isVisible(), area);
    }
    if (byKey) {
        QTest::keyClick(window, Qt::Key(Qt::Key_0 + grade));
    } else {
        const char* const buttons[] = {"LabelAgain", "LabelHard", "LabelGood", "LabelEasy"};
        click(control(buttons[grade - 1]));
    }

    const auto schedules = records().cardSchedules();
    QCOMPARE(schedules.size(), std::size_t(1));
    const auto& [card, schedule] = *schedules.begin();
    QCOMPARE(QString::fromStdString(card.word), word(0));
    QCOMPARE(schedule.dueDay, dayNumber(0) + days);
    std::vector<ReviewLogEntry> log;
    records().reviews([&](const ReviewLogEntry& entry) { log.push_back(entry); });
    QCOMPARE(log.size(), std::size_t(1));
    QCOMPARE(int(log[0].grade), grade);
    QCOMPARE(log[0].day, dayNumber(0));
    QCOMPARE(log[0].time, std::chrono::duration_cast<std::chrono::seconds>(now_.time_since_epoch()).count());
    // The next card, question side up; an Again card waits a few cards.
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QVERIFY(cardText().startsWith(QStringLiteral("Study: %1 to go. ").arg(grade == 1 ? 20 : 19) + word(1)));
}

void FormFlashCardStudyTest::studyRunsDueCardsFirstThenNewOnesUpToTheLimit() {
    records().setSetting(SettingKey::dailyLimit, "2");
    // Cards 5 and 7 are due (7 for longer), card 9 tomorrow.
    for (const auto& [index, due] : {std::pair{5, -1}, std::pair{7, -3}, std::pair{9, 1}}) {
        CardSchedule schedule;
        schedule.state = CardState::Review;
        schedule.stability = 4.0;
        schedule.difficulty = 5.0;
        schedule.lastReviewDay = dayNumber(due - 4);
        schedule.introducedDay = schedule.lastReviewDay;
        schedule.dueDay = dayNumber(due);
        records().keepReview(CardKey::of(builtInDeck().at(index)), schedule, {});
    }
    openOnDay(0);
    QVERIFY(openingText().startsWith(QStringLiteral("Due today: 2. New today: 2. New cards a day: 2.")));
    studyByKeys();
    QStringList shown;
    shown << gradeByKeys(Qt::Key_1); // card 7 forgotten: back after three cards
    for (int i = 0; i < 4; ++i) {
        shown << gradeByKeys(Qt::Key_3);
    }
    QCOMPARE(shown, (QStringList{word(7), word(5), word(0), word(1), word(7)}));
    finishDay(5);
    QVERIFY(openingText().startsWith(QStringLiteral("Due today: 0. New today: 0.")));

    // The day's new cards are spent: a second session brings none.
    click(control("LabelStudy"));
    QVERIFY(messageBox() != nullptr);
    QVERIFY(messageBox()->text().startsWith(QStringLiteral("Nothing to study today")));
    press(QMessageBox::Ok);
    QVERIFY(control("PicFirstFlash")->isVisible());
}

// One new card a day, each graded Good: due three days later, then eleven; a card forgotten comes
// back in the same session and the next day; a day away leaves its cards due the day after.
void FormFlashCardStudyTest::aWeekOfStudyByKeys() {
    records().setSetting(SettingKey::dailyLimit, "1");
    struct Day {
        int due;
        QStringList graded;
    };
    const Day week[] = {
        {0, {word(0)}},
        {0, {word(1)}},
        {0, {word(2)}},
        {1, {word(0), word(3), word(0)}}, // card 0 forgotten, then passed
        {2, {word(0), word(1), word(4)}}, // card 0 passed again a day later
        {-1, {}},                         // away
        {2, {word(2), word(3), word(5)}},
    };
    for (int day = 0; day < int(std::size(week)); ++day) {
        const Day& plan = week[day];
        if (plan.due < 0) {
            continue;
        }
        openOnDay(day);
        QVERIFY2(openingText().startsWith(QStringLiteral("Due today: %1. New today: 1.").arg(plan.due)),
                 qPrintable(QStringLiteral("day %1: %2").arg(day).arg(openingText())));
        studyByKeys();
        QStringList graded;
        for (int i = 0; i < plan.graded.size(); ++i) {
            graded << gradeByKeys(day == 3 && i == 0 ? Qt::Key_1 : Qt::Key_3);
        }
        QVERIFY2(graded == plan.graded,
                 qPrintable(QStringLiteral("day %1: %2").arg(day).arg(graded.join(", "))));
        finishDay(int(plan.graded.size()));
        FormFlashCard::current()->close();
        processDeletions();
    }
    const auto schedules = records().cardSchedules();
    const auto dueDay = [&](std::size_t index) {
        return schedules.at(CardKey::of(builtInDeck().at(index))).dueDay;
    };
    // Good three days after a first Good: eleven days on (FSRS-5's reference values).
    QCOMPARE(dueDay(1), dayNumber(4 + 11));
    QCOMPARE(dueDay(3), dayNumber(6 + 11));
    // Recalled a day late, so remembered longer.
    QVERIFY(dueDay(2) > dayNumber(6 + 11));
    QCOMPARE(dueDay(5), dayNumber(6 + 3));
    // Forgotten on day 3 (stability 1.06), passed at once (1.49, one day), then a day later (3.58).
    QCOMPARE(dueDay(0), dayNumber(4 + 4));
    int reviews = 0;
    records().reviews([&](const ReviewLogEntry&) { ++reviews; });
    QCOMPARE(reviews, 12);
}

void FormFlashCardStudyTest::filterOffersRememberedOrNotYetRemembered() {
    records().setRemembered(builtInDeck().at(0).word, true);
    records().setRemembered(builtInDeck().at(2).word, true);
    open();
    click(control("LabelShowNotRemembered"));
    QVERIFY(openingText().contains(
        QStringLiteral("Show only remembered cards: off. Show only cards not yet remembered: on.")));
    QCOMPARE(records().settings().at(SettingKey::deckFilter), std::string("not remembered"));
    // The two exclude each other.
    click(control("LabelShowOnlyRemembered"));
    QVERIFY(openingText().contains(
        QStringLiteral("Show only remembered cards: on. Show only cards not yet remembered: off.")));
    click(control("LabelShowNotRemembered"));
    click(control("LabelShowCards"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 1 of %1. ").arg(deckSize() - 2) + word(1)));
    click(control("LabelNext"));
    QVERIFY(cardText().startsWith(QStringLiteral("Card 2 of %1. ").arg(deckSize() - 2) + word(3)));
    FormFlashCard::current()->close();
    processDeletions();

    // With every card marked there is nothing to run through, and the box says which tick to undo.
    for (const FlashCard& card : builtInDeck()) {
        records().setRemembered(card.word, true);
    }
    open();
    click(control("LabelShowCards"));
    QVERIFY(messageBox() != nullptr);
    QVERIFY(messageBox()->text().startsWith(QStringLiteral("Every card is marked remembered")));
    QVERIFY(messageBox()->text().contains(QStringLiteral("Untick \"Show only cards not yet remembered\"")));
    press(QMessageBox::Ok);
}

void FormFlashCardStudyTest::shuffledCardsComeInAnotherOrder() {
    open();
    click(control("LabelShuffle"));
    QVERIFY(openingText().contains(QStringLiteral("Shuffle the cards: on.")));
    QCOMPARE(records().settings().at(SettingKey::deckOrder), std::string("shuffled"));
    click(control("LabelShowCards"));
    QStringList first;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(cardText().startsWith(QStringLiteral("Card %1 of %2. ").arg(i + 1).arg(deckSize())));
        first << cardText().section(QStringLiteral(". "), 1).section(',', 0, 0);
        click(control("LabelNext"));
    }
    QStringList listed;
    for (std::size_t i = 0; i < 10; ++i) {
        listed << word(i);
    }
    QVERIFY(first != listed);
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 10);
}

void FormFlashCardStudyTest::openingPageWorksByKeyboard() {
    FormFlashCard* window = open();
    const QStringList order{"LabelStudy",
                            "SpinDailyLimit",
                            "SpinRetention",
                            "LabelShowOnlyRemembered",
                            "LabelShowNotRemembered",
                            "LabelShuffle",
                            "LabelRemembered",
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
    key(Qt::Key_Up);
    QVERIFY(openingText().contains(QStringLiteral("New today: 21. New cards a day: 21.")));
    control("SpinRetention")->setFocus();
    key(Qt::Key_Down);
    QVERIFY(openingText().contains(QStringLiteral("Retention: 89 %.")));
    QCOMPARE(records().settings().at(SettingKey::requestedRetention), std::string("0.89"));

    control("LabelShowCards")->setFocus();
    key(Qt::Key_Return);
    QVERIFY(control("PicFlash")->isVisible());
    QCOMPARE(window->focusWidget(), window);
}

void FormFlashCardStudyTest::escClosesTheWindowFromEitherPage_data() {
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

void FormFlashCardStudyTest::escClosesTheWindowFromEitherPage() {
    QFETCH(QString, focus);
    QFETCH(QString, page);
    openOnDay(0);
    if (!page.isEmpty()) {
        click(control(page));
    } else {
        control(focus)->setFocus();
    }
    key(Qt::Key_Escape);
    QCOMPARE(FormFlashCard::current(), nullptr);
}

// The real store: what was set and graded is there after the program starts again.
void FormFlashCardStudyTest::settingsAndGradesAreKeptOverARestart() {
    QTemporaryDir folder;
    {
        KeptRecords kept(folder.path().toStdString());
        QVERIFY(kept.saving());
        openOnDay(0, &kept);
        auto* limit = control<QSpinBox>("SpinDailyLimit");
        limit->setFocus();
        limit->selectAll();
        QTest::keyClicks(limit, "3");
        auto* retention = control<QSpinBox>("SpinRetention");
        retention->setFocus();
        key(Qt::Key_Up);
        click(control("LabelShowNotRemembered"));
        click(control("LabelShuffle"));
        QVERIFY(openingText().startsWith(QStringLiteral("Due today: 0. New today: 3. New cards a day: 3. "
                                                        "Retention: 91 %.")));
        control("LabelStudy")->setFocus();
        studyByKeys();
        gradeByKeys(Qt::Key_4);
        FormFlashCard::current()->close();
        processDeletions();
    }
    KeptRecords reopened(folder.path().toStdString());
    QCOMPARE(reopened.cardSchedules().size(), std::size_t(1));
    // Easy at 91 % retention: 14 days rather than 90 %'s 16.
    QCOMPARE(reopened.cardSchedules().begin()->second.dueDay, dayNumber(14));
    openOnDay(0, &reopened);
    QVERIFY2(openingText().startsWith(QStringLiteral(
                 "Due today: 0. New today: 2. New cards a day: 3. Retention: 91 %. Show only remembered "
                 "cards: off. Show only cards not yet remembered: on. Shuffle the cards: on.")),
             qPrintable(openingText()));
    QCOMPARE(control<QSpinBox>("SpinDailyLimit")->value(), 3);
    QCOMPARE(control<QSpinBox>("SpinRetention")->value(), 91);
    FormFlashCard::current()->close();
    processDeletions();
}

QTEST_MAIN(FormFlashCardStudyTest)
#include "FormFlashCardStudyTest.moc"
