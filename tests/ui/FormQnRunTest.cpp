// Whole runs in the main window, played by mouse from the tree to the results and back: text and
// picture questions, Next, Skip and Quit with their confirmations, and the time running out.
#include "FormQnTesting.h"

#include <QFrame>
#include <QRadioButton>

using namespace FormQnTesting;

namespace {

struct RunStep {
    bool skip;  // otherwise answer
    bool right; // the answer given
};

const QStringList rowOfButtons{"ButtonNext", "ButtonSkip", "ButtonQuit"};

} // namespace

class FormQnRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void startShowsTheFirstQuestion_data();
    void startShowsTheFirstQuestion();
    void wholeTextRun();
    void wholePictureRunThenATextRun();
    void everyPictureModuleShowsItsPicture_data();
    void everyPictureModuleShowsItsPicture();
    void nextWithoutAnOptionKeepsTheQuestion();
    void skipAnsweredNoKeepsTheQuestion();
    void quitAnsweredCancelThenOk();
    void timeUpEndsTheRunAndEmptiesTheMarks();
    void endFrameCoversTheButtonRow_data();
    void endFrameCoversTheButtonRow();
    void countdownTicksFromItsTimer();
    void optionCaptionsShowAmpersands();
};

void FormQnRunTest::startShowsTheFirstQuestion_data() {
    QTest::addColumn<std::vector<float>>("fractions");
    QTest::addColumn<int>("firstSlot");
    QTest::addRow("slot 0 first") << std::vector<float>{0.1f, 0.9f} << 0;
    QTest::addRow("slot 1 first") << std::vector<float>{0.9f, 0.1f} << 1;
}

void FormQnRunTest::startShowsTheFirstQuestion() {
    QFETCH(std::vector<float>, fractions);
    QFETCH(int, firstSlot);
    Harness h(fractions);
    h.startRun("m1");
    const QuestionRow& row = h.bank.row(1, 1, firstSlot);
    QCOMPARE(h.game().questionSlot, firstSlot);
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(row[FieldQuestion]));
    for (int i = 0; i < 4; ++i) {
        auto* option = h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1));
        QVERIFY(option->isVisible());
        QVERIFY(!option->isChecked());
        QCOMPARE(option->text(), QString::fromStdString(row[FieldOption1 + i]));
    }
    QVERIFY(!h.control("FrameStart")->isVisible());
    QVERIFY(h.control("LabelQn")->isVisible());
    QVERIFY(!h.control("FrameImageQN")->isVisible());
    QVERIFY(h.control("FrameOptions")->isEnabled());
    for (const QString& name : rowOfButtons) {
        QVERIFY2(h.control(name)->isVisible() && h.control(name)->isEnabled(), qPrintable(name));
    }
    QVERIFY(!h.control("ButtonNextDisabled")->isVisible());
    QVERIFY(!h.control("ButtonQuitDisabled")->isVisible());
    QVERIFY(!h.control("TreeViewModules")->isEnabled());
    for (const char* name : {"OptionSimple", "OptionAverage", "OptionComplex"}) {
        QVERIFY2(!h.control(name)->isEnabled(), name);
    }
    QVERIFY(h.ticking());
    QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
    QCOMPARE(h.text("LabelScore"), QStringLiteral("0"));
    QVERIFY(h.messages.empty());
}

// One right and one wrong answer at Medium: 10 - 7.
void FormQnRunTest::wholeTextRun() {
    Harness h;
    h.startRun("m1");
    h.form.Timer1_Timer();
    h.clickOption(h.rightOption());
    QCOMPARE(h.game().chosenAnswer, std::string(1, static_cast<char>('a' + h.rightOption())));
    h.click("ButtonNext");
    QVERIFY(h.messages.empty());
    QCOMPARE(h.text("LabelScore"), QStringLiteral("10"));
    QVERIFY(h.control("ImageQn1(0)")->isVisible());
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), rightColour());
    QCOMPARE(h.game().questionSlot, 1);
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.bank.cell(1, 1, 1, FieldQuestion)));
    QVERIFY(!h.form.isAnswerOptionSelected());
    QCOMPARE(h.text("LabelTime"), QStringLiteral("00 : 59")); // the minute covers the whole run
    QVERIFY(h.ticking());

    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, results(3, 1, 1, 0));
    QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(h.text("LabelScore"), QStringLiteral("3"));
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), wrongColour());
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), rightColour());
    for (const char* name : {"ImageQn1(2)", "ImageQn1(3)", "ImageQn1(4)"}) {
        QVERIFY2(h.control<QLabel>(name)->pixmap().isNull(), name);
    }
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.control("FrameStart")->isVisible());
    QVERIFY(!h.control("ButtonNext")->isEnabled());
    QVERIFY(!h.control("TreeViewModules")->isEnabled());
    QVERIFY(!h.ticking());
    QCOMPARE(h.game().questionPosition, 2);

    h.click("LabelHere");
    QVERIFY(!h.control("FrameEnd")->isVisible());
    QVERIFY(h.control("FrameStart")->isVisible());
    QVERIFY(h.control("pictureStart")->isVisible());
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    QVERIFY(!h.control("ImageQn1(0)")->isVisible());
    QVERIFY(!h.control("ImageQn1(1)")->isVisible());
    QVERIFY(!h.control("Option1")->isVisible());
    QVERIFY(!h.control("LabelQn")->isVisible());
    QVERIFY(h.control("ButtonNextDisabled")->isVisible());
    QVERIFY(h.control("ButtonQuitDisabled")->isVisible());
    QVERIFY(h.control("OptionAverage")->isEnabled());
    QCOMPARE(h.text("LabelScore"), QStringLiteral("0"));
    QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
    QCOMPARE(h.game().questionPosition, 0);
    QCOMPARE(h.messages.size(), std::size_t{1});
}

// Data Interpretation asks pictures: slot 1 first here, skipped, then slot 0 answered right.
void FormQnRunTest::wholePictureRunThenATextRun() {
    Harness h({0.9f, 0.1f});
    h.startRun("m11");
    auto* frame = h.control<QFrame>("FrameImageQN");
    auto* picture = h.control<QLabel>("ImageQn");
    QVERIFY(frame->isVisible());
    QCOMPARE(shownColour(picture), questionPictureColour(1));
    QCOMPARE(picture->size(), QSize(545 + 2, 310 + 2));
    QCOMPARE(picture->pos(), QPoint(0, 8));
    const std::string& name = h.bank.cell(11, 1, 1, FieldQuestion);
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(name));
    // The picture frame lies over the question text.
    QWidget* label = h.control("LabelQn");
    QVERIFY(h.form.childAt(label->mapTo(&h.form, label->rect().center())) != label);
    QCOMPARE(h.control<QRadioButton>("Option1")->text(),
             QString::fromStdString(h.bank.cell(11, 1, 1, FieldOption1)));

    h.clickOption(h.wrongOption()); // a chosen option plays no part in a skip
    h.answers = {MessageResult::Yes};
    h.click("ButtonSkip");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you want to skip the question?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::YesNo);
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), notAttemptedColour());
    QCOMPARE(shownColour(picture), questionPictureColour(0));
    QCOMPARE(picture->size(), QSize(605 + 2, 385 + 2));
    QVERIFY(frame->isVisible());

    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(h.messages[1].text, results(10, 1, 0, 1));
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), rightColour());
    QVERIFY(!frame->isVisible());
    QVERIFY(h.control("FrameEnd")->isVisible());

    h.click("LabelHere");
    h.startRun("m1");
    QVERIFY(!frame->isVisible());
    QVERIFY(h.control("LabelQn")->isVisible());
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.bank.cell(1, 1, 1, FieldQuestion)));
}

void FormQnRunTest::everyPictureModuleShowsItsPicture_data() {
    QTest::addColumn<int>("module");
    for (const int module : pictureModules()) {
        QTest::addRow("m%d", module) << module;
    }
}

void FormQnRunTest::everyPictureModuleShowsItsPicture() {
    QFETCH(int, module);
    Harness h;
    h.startRun(QStringLiteral("m%1").arg(module));
    const QuestionRow& row = h.bank.row(module, 1, 0);
    QVERIFY(h.control("FrameImageQN")->isVisible());
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn")), questionPictureColour(0));
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(row[FieldQuestion]));
    QCOMPARE(h.control<QRadioButton>("Option4")->text(), QString::fromStdString(row[FieldOption4]));
}

void FormQnRunTest::nextWithoutAnOptionKeepsTheQuestion() {
    Harness h;
    h.startRun("m1");
    const QString question = h.text("LabelQn");
    h.click("ButtonNext");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Please select an option."));
    QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(h.text("LabelQn"), question);
    QCOMPARE(h.game().questionPosition, 0);
    QVERIFY(!h.control("ImageQn1(0)")->isVisible());
    QVERIFY(h.ticking());
}

void FormQnRunTest::skipAnsweredNoKeepsTheQuestion() {
    Harness h;
    h.startRun("m1");
    h.form.Timer1_Timer();
    const QString question = h.text("LabelQn");
    h.answers = {MessageResult::No};
    h.click("ButtonSkip");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.text("LabelQn"), question);
    QCOMPARE(h.game().skippedCount, 0);
    QCOMPARE(h.text("LabelTime"), QStringLiteral("00 : 59"));
    QVERIFY(h.ticking());
}

void FormQnRunTest::quitAnsweredCancelThenOk() {
    Harness h;
    h.startRun("m11");
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    QCOMPARE(h.text("LabelScore"), QStringLiteral("10"));
    h.answers = {MessageResult::Cancel, MessageResult::Ok};
    h.click("ButtonQuit");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to quit?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::OkCancel);
    QVERIFY(h.ticking());
    QVERIFY(h.control("FrameImageQN")->isVisible());

    h.click("ButtonQuit");
    QCOMPARE(h.messages.size(), std::size_t{2});
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.control("FrameImageQN")->isVisible());
    QVERIFY(!h.control("LabelQn")->isVisible());
    QVERIFY(!h.control("Option1")->isVisible());
    QVERIFY(!h.control("ImageQn1(0)")->isVisible());
    QVERIFY(!h.control("ImageQn1(1)")->isVisible());
    QVERIFY(h.control("ButtonQuitDisabled")->isVisible());
    QVERIFY(!h.control("ButtonQuit")->isVisible());
    QVERIFY(h.control("OptionAverage")->isEnabled());
    QVERIFY(!h.control("TreeViewModules")->isEnabled());
    QVERIFY(!h.ticking());
    QCOMPARE(h.text("LabelScore"), QStringLiteral("0"));
    QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
    QCOMPARE(h.game().rightCount, 1); // kept until the next run starts

    h.click("LabelHere");
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    QVERIFY(h.control("pictureStart")->isVisible());
}

void FormQnRunTest::timeUpEndsTheRunAndEmptiesTheMarks() {
    Harness h;
    h.startRun("m1");
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    for (int tick = 1; tick <= 60; ++tick) {
        h.form.Timer1_Timer();
    }
    QCOMPARE(h.text("LabelTime"), QStringLiteral("00 : 00"));
    QVERIFY(h.messages.empty());
    h.form.Timer1_Timer();
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Time Up\nScore: 10."));
    QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(h.text("LabelScore"), QStringLiteral("0"));
    QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(h.control<QLabel>(QStringLiteral("ImageQn1(%1)").arg(i))->pixmap().isNull());
    }
    QVERIFY(h.control("ImageQn1(0)")->isVisible()); // the marks keep their visibility
    QVERIFY(!h.control("ImageQn1(1)")->isVisible());
    QVERIFY(!h.control("FrameImageQN")->isVisible());
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.control("TreeViewModules")->isEnabled());
    QVERIFY(!h.ticking());
    QCOMPARE(h.game().questionPosition, 1);
}

void FormQnRunTest::endFrameCoversTheButtonRow_data() {
    QTest::addColumn<bool>("quit");
    QTest::addColumn<QString>("button");
    for (const QString& button : rowOfButtons) {
        QTest::addRow("after the results, %s", qPrintable(button)) << false << button;
        QTest::addRow("after Quit, %s", qPrintable(button)) << true << button;
    }
}

void FormQnRunTest::endFrameCoversTheButtonRow() {
    QFETCH(bool, quit);
    QFETCH(QString, button);
    Harness h;
    h.startRun("m1");
    if (quit) {
        h.click("ButtonQuit");
    } else {
        for (int i = 0; i < 2; ++i) {
            h.clickOption(h.rightOption());
            h.click("ButtonNext");
        }
    }
    QVERIFY(h.control("FrameEnd")->isVisible());
    const std::size_t shown = h.messages.size();
    const std::int16_t position = h.game().questionPosition;
    QWidget* target = h.control(button);
    const QPoint point = QRect(target->mapTo(&h.form, QPoint(0, 0)), target->size()).center();
    h.clickAt(point);
    QCOMPARE(h.messages.size(), shown);
    QCOMPARE(h.game().questionPosition, position);
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.ticking());
}

void FormQnRunTest::countdownTicksFromItsTimer() {
    Harness h;
    h.startRun("m1");
    auto* timer = h.control<QTimer>("Timer1");
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    timer->setSingleShot(true);
    timer->setInterval(0);
    timer->start();
    QTRY_COMPARE(h.text("LabelTime"), QStringLiteral("00 : 59"));
    // Armed again at once for the next second of the run.
    QVERIFY(timer->isActive());
}

void FormQnRunTest::optionCaptionsShowAmpersands() {
    Harness h;
    h.form.display(DisplayedQuestion{false, "Which pair?", {"A & B", "C", "D", "E"}});
    auto* option = h.control<QRadioButton>("Option1");
    QCOMPARE(option->text(), QStringLiteral("A && B"));
    QCOMPARE(h.text("LabelQn"), QStringLiteral("Which pair?"));
}

QTEST_MAIN(FormQnRunTest)
#include "FormQnRunTest.moc"
