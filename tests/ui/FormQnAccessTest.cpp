// What the main window tells assistive tools: every hot spot and picture button by what it does, the
// outcome each progress mark shows, and the question a picture asks.
#include "FormQnTesting.h"

#include <QAccessible>
#include <QRadioButton>

using namespace FormQnTesting;

// Each slot below builds its own Harness, so no window state carries from one test to the next.
// initTestCase runs once, before all of them.
class FormQnAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void controlsSayWhatTheyDo_data();
    void controlsSayWhatTheyDo();
    void hotSpotsAreButtonsAToolCanPress();
    void progressMarksSayTheirOutcome_data();
    void progressMarksSayTheirOutcome();
    void marksEmptiedByTheTimeUpSayNothing();
    void pictureQuestionDescribesItself();
};

// Each row's data tag is a control's object name, and its one column is the name that control
// should report. The test looks the control up by that tag, so every tag must match an object name
// exactly.
void FormQnAccessTest::controlsSayWhatTheyDo_data() {
    QTest::addColumn<QString>("name");
    const std::pair<const char*, const char*> rows[] = {
        {"ButtonNext", "Next question"},
        {"ButtonSkip", "Skip question"},
        {"ButtonQuit", "Quit module"},
        {"ButtonNextDisabled", "Next question (not available)"},
        {"ButtonSkipDisabled", "Skip question (not available)"},
        {"ButtonQuitDisabled", "Quit module (not available)"},
        {"pictureStart", "Start"},
        {"Label3", "Help"},
        {"LabelHighScores", "High scores"},
        {"ButtonExit", "Exit"},
        {"LabelMainMinimize", "Minimise"},
        {"LabelMainClose", "Close"},
        {"LabelHere", "Click here to continue playing"},
        {"ImageQn", "Question picture"},
        {"TreeViewModules", "Select module"},
    };
    for (const auto& [control, name] : rows) {
        // "%s" passes the control name as an argument rather than as the format, so the tag is the
        // name as written.
        QTest::addRow("%s", control) << QString::fromLatin1(name);
    }
}

void FormQnAccessTest::controlsSayWhatTheyDo() {
    QFETCH(QString, name);
    Harness h;
    // The current row's tag, for example "ButtonNext", becomes the name the harness looks up.
    QWidget* control = h.control(QString::fromLatin1(QTest::currentDataTag()));
    // A control that isn't found fails here, before the next line could dereference null.
    QVERIFY(control != nullptr);
    QCOMPARE(control->accessibleName(), name);
}

// A screen reader sees a hot spot as a button and presses it as a click would: only while it can be
// clicked.
void FormQnAccessTest::hotSpotsAreButtonsAToolCanPress() {
    Harness h;
    QAccessibleInterface* next = QAccessible::queryAccessibleInterface(h.control("ButtonNext"));
    QVERIFY(next != nullptr);
    QCOMPARE(next->role(), QAccessible::Button);
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("Next question"));
    QVERIFY(next->actionInterface() != nullptr);
    // Press must be the only action offered, so a tool has one way to act on the hot spot.
    QCOMPARE(next->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); // hidden: nothing
    // Skip shows, but the start frame lies over it.
    QAccessible::queryAccessibleInterface(h.control("ButtonSkip"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Neither press above raised a message. Pressing Next while it worked would have asked for an
    // option, as the end of this test shows.
    QVERIFY(h.messages.empty());

    // Choosing m1 and then pressing Start through its accessible interface begins a run, which
    // ticking() confirms.
    h.clickNode("m1");
    QAccessible::queryAccessibleInterface(h.control("pictureStart"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(h.ticking());
    // The interface fetched before the run still drives Next. With no option chosen, the press
    // gives exactly one message.
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Please select an option."));
}

void FormQnAccessTest::progressMarksSayTheirOutcome_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each character of answers stands for one question in turn: r for right, w for wrong and s
    // for skipped, as the expected names pair them.
    QTest::addRow("right, wrong") << "rw"
                                  << "Question 1: right"
                                  << "Question 2: wrong";
    QTest::addRow("skipped, right") << "sr"
                                    << "Question 1: not attempted"
                                    << "Question 2: right";
}

void FormQnAccessTest::progressMarksSayTheirOutcome() {
    QFETCH(QString, answers);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Harness h;
    // Before any run, all five marks have an empty name.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(h.control(QStringLiteral("ImageQn1(%1)").arg(i))->accessibleName(), QString());
    }
    h.startRun("m1");
    h.answerInTurn(answers);
    QCOMPARE(h.control("ImageQn1(0)")->accessibleName(), first);
    QCOMPARE(h.control("ImageQn1(1)")->accessibleName(), second);
    // Marks past the answered questions stay unnamed.
    for (int i = 2; i < 5; ++i) {
        QCOMPARE(h.control(QStringLiteral("ImageQn1(%1)").arg(i))->accessibleName(), QString());
    }
}

void FormQnAccessTest::marksEmptiedByTheTimeUpSayNothing() {
    Harness h;
    h.startRun("m1");
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    QCOMPARE(h.control("ImageQn1(0)")->accessibleName(), QStringLiteral("Question 1: right"));
    // Sixty-one direct timer calls run the time out. The first mark's picture is cleared, and its
    // name goes with it.
    for (int tick = 0; tick < 61; ++tick) {
        h.form.Timer1_Timer();
    }
    QVERIFY(h.control<QLabel>("ImageQn1(0)")->pixmap().isNull());
    QCOMPARE(h.control("ImageQn1(0)")->accessibleName(), QString());
}

void FormQnAccessTest::pictureQuestionDescribesItself() {
    Harness h;
    h.startRun("m25");
    // The expected text comes from bank row (25, 1, 0), which the m25 run is expected to show
    // first.
    const QuestionRow& row = h.bank.row(25, 1, 0);
    const QString description = h.control("ImageQn")->accessibleDescription();
    QVERIFY2(description.startsWith(
                 QStringLiteral("Picture question %1.").arg(QString::fromStdString(row[FieldQuestion]))),
             qPrintable(description));
    // Options are lettered from A onward, starting at FieldOption1. For example, i = 2 expects "C:
    // " followed by the third option's text.
    for (int i = 0; i < 4; ++i) {
        const QString option = QStringLiteral("%1: %2")
                                   .arg(QLatin1Char(static_cast<char>('A' + i)))
                                   .arg(QString::fromStdString(row[FieldOption1 + i]));
        QVERIFY2(description.contains(option), qPrintable(option));
    }
    // Quitting and then pressing LabelHere leaves the end frame, so a second run can start in the
    // same harness.
    h.click("ButtonQuit");
    h.click("LabelHere");
    h.startRun("m1"); // a text question reads from the question label
    QCOMPARE(h.control("ImageQn")->accessibleDescription(), QString());
}

QTEST_MAIN(FormQnAccessTest)
#include "FormQnAccessTest.moc"
