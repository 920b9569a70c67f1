// Runs of any length in the main window: the module page's choice of length with the time it gives,
// the choice kept for the next start, the marks of a long run, and the Test node's mixed test.
#include "FormQnTesting.h"
#include "QuizGame.h"

#include <QComboBox>

using namespace FormQnTesting;

class FormQnRunLengthTest : public QObject {
    Q_OBJECT

private slots:
    void chooserShowsOnQuizAndTestPagesOnly_data();
    void chooserShowsOnQuizAndTestPagesOnly();
    void chosenLengthGivesItsTimeBeforeStart_data();
    void chosenLengthGivesItsTimeBeforeStart();
    void chosenLengthIsKeptForTheNextWindow();
    void longRunCountsItsQuestionsInTheMarksPlace();
    void shortRunShowsAMarkForEachQuestion();
    void testNodePlaysTheMixedTestWithResultsBySubject();
};

namespace {

// Picks the length in the chooser with the keyboard, as a player does.
void chooseLength(Harness& h, int length) {
    auto* combo = h.control<QComboBox>(QStringLiteral("ComboRunLength"));
    combo->setFocus();
    while (combo->currentData().toInt() != length) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, combo->currentData().toInt() < length ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(combo->currentIndex() != before);
    }
}

} // namespace

void FormQnRunLengthTest::chooserShowsOnQuizAndTestPagesOnly_data() {
    QTest::addColumn<bool>("shown");
    QTest::addRow("m1") << true;
    QTest::addRow("m11") << true;
    QTest::addRow("Test") << true;
    QTest::addRow("m26") << false; // the flash cards' window has no run
    QTest::addRow("m10") << false;
    QTest::addRow("Maths") << false;
    QTest::addRow("m28") << false;
}

void FormQnRunLengthTest::chooserShowsOnQuizAndTestPagesOnly() {
    QFETCH(bool, shown);
    Harness h;
    QVERIFY(!h.control("RunLengthChooser")->isVisible());
    h.clickNode("m0"); // from a quiz's page, which shows it
    QVERIFY(h.control("RunLengthChooser")->isVisible());
    h.clickNode(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(h.control("RunLengthChooser")->isVisible(), shown);
}

void FormQnRunLengthTest::chosenLengthGivesItsTimeBeforeStart_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("note");
    const QString bankNote =
        QStringLiteral("This module has 2 questions at this level: the run ends when they are "
                       "used up.");
    QTest::addRow("generated, 2") << "m1" << 2 << true << "01 : 00" << 2 << "";
    QTest::addRow("generated, 5") << "m1" << 5 << true << "02 : 30" << 5 << "";
    QTest::addRow("generated, 20") << "m14" << 20 << true << "10 : 00" << 20 << "";
    QTest::addRow("generated, 50") << "m9" << 50 << true << "25 : 00" << 50 << "";
    QTest::addRow("generated, untimed") << "m1" << 10 << false << QuizGame::noTimeLimitText << 10 << "";
    QTest::addRow("bank runs out") << "m18" << 10 << true << "01 : 00" << 2 << bankNote;
    QTest::addRow("bank, 2") << "m18" << 2 << true << "01 : 00" << 2 << "";
}

// The page tells the run's time before Start, in the chooser and in the time field, and the run then
// asks the questions the page said.
void FormQnRunLengthTest::chosenLengthGivesItsTimeBeforeStart() {
    QFETCH(QString, key);
    QFETCH(int, length);
    QFETCH(bool, timed);
    QFETCH(QString, time);
    QFETCH(int, asked);
    QFETCH(QString, note);
    Harness h;
    if (!timed) {
        h.click("CheckTimeConstraint");
    }
    h.clickNode(key);
    chooseLength(h, length);
    QCOMPARE(h.text("LabelRunTime"), QStringLiteral("Time allowed: ") + time);
    QCOMPARE(h.text("LabelTime"), time);
    QCOMPARE(h.text("LabelRunNote"), note);
    h.click("pictureStart");
    QCOMPARE(static_cast<int>(h.state().questions.size()), asked);
    QCOMPARE(h.text("LabelTime"), time);
}

void FormQnRunLengthTest::chosenLengthIsKeptForTheNextWindow() {
    Harness h;
    h.clickNode("m1");
    chooseLength(h, 20);
    QCOMPARE(h.records.settings().at(SettingKey::runLength), std::string("20"));
    FormQn next(h.over(h.random));
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("ComboRunLength"))->currentText(),
             QStringLiteral("20"));
    QCOMPARE(next.game().questionsPerRun(), 20);
}

// Twenty questions do not fit five marks: the row's place says which question is on screen.
void FormQnRunLengthTest::longRunCountsItsQuestionsInTheMarksPlace() {
    Harness h;
    h.clickNode("m0");
    chooseLength(h, 20);
    h.click("pictureStart");
    auto* progress = h.control<QLabel>("LabelRunProgress");
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->text(), QStringLiteral("1 of 20"));
    h.answerInTurn("rrwsrr");
    QCOMPARE(progress->text(), QStringLiteral("7 of 20"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(h.control<QLabel>(QStringLiteral("ImageQn1(%1)").arg(i))->pixmap().isNull());
    }
    h.answerInTurn("rrrrrrrrrrrrrr");
    QCOMPARE(h.state().phase, Phase::Ended);
    QCOMPARE(progress->text(), QStringLiteral("20 of 20"));
    QCOMPARE(h.messages.back().text,
             QStringLiteral("Your Score is 173\nNo. of right answers : 18\n"
                            "No. of wrong answers : 1\nNo. of questions not attempted : 1"));
    h.click("LabelHere");
    QVERIFY(!progress->isVisible());
    QCOMPARE(h.records.bestRuns().at(0).runLength, 20);
}

void FormQnRunLengthTest::shortRunShowsAMarkForEachQuestion() {
    Harness h;
    h.clickNode("m0");
    chooseLength(h, 5);
    h.click("pictureStart");
    h.answerInTurn("rwsrr");
    QVERIFY(!h.control("LabelRunProgress")->isVisible());
    const QColor expected[] = {rightColour(), wrongColour(), notAttemptedColour(), rightColour(),
                               rightColour()};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(shownColour(h.control<QLabel>(QStringLiteral("ImageQn1(%1)").arg(i))), expected[i]);
    }
}

// The Test node's page offers no length: twenty questions in twenty minutes, with results by subject.
void FormQnRunLengthTest::testNodePlaysTheMixedTestWithResultsBySubject() {
    Harness h;
    h.clickNode("Test");
    QVERIFY(!h.control("ComboRunLength")->isVisible());
    QCOMPARE(h.text("LabelTime"), QStringLiteral("20 : 00"));
    QCOMPARE(h.text("LabelRunNote"), QStringLiteral("The test asks 20 questions across the quiz modules."));
    h.click("pictureStart");
    QVERIFY(h.state().mixedTest);
    QCOMPARE(h.state().questions.size(), std::size_t{20});
    QCOMPARE(h.text("LabelRunProgress"), QStringLiteral("1 of 20"));
    h.answerInTurn("rrrrrrrrrrrrrrrrrrrw");
    QCOMPARE(h.state().phase, Phase::Ended);
    const QString results = h.messages.back().text;
    QVERIFY2(results.startsWith(QStringLiteral("Your Score is 183\n")), qPrintable(results));
    for (const char* subject : {"Maths: ", "Reasoning: ", "Verbal: "}) {
        QVERIFY2(results.contains(QLatin1String(subject)), subject);
    }
    QVERIFY(h.records.bestRuns().empty());
}

QTEST_MAIN(FormQnRunLengthTest)
#include "FormQnRunLengthTest.moc"
