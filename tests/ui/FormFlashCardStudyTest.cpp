#include "StudyTesting.h"

using namespace StudyTesting;

// The day's study: its counts, its order and limit, and the grades, over days the test's clock tells.
class FormFlashCardStudyTest : public QObject, public StudyFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void gradesSayWhenTheCardComesBackAndKeepIt_data();
    void gradesSayWhenTheCardComesBackAndKeepIt();
    void studyRunsDueCardsFirstThenNewOnesUpToTheLimit();
    void aWeekOfStudyByKeys();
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
    QCOMPARE(control("LabelEasy")->accessibleName(), QStringLiteral("Easy, 16 d"));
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
QTEST_MAIN(FormFlashCardStudyTest)
#include "FormFlashCardStudyTest.moc"
