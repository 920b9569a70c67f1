// Whole runs in the main window, played by mouse from the tree to the results and back: text and
// picture questions, Next, Skip and Quit with their confirmations, and the time running out.
#include "FormQnLayout.h"
#include "FormQnTesting.h"
#include "LayoutQt.h"
#include "RunQuestions.h"

#include <QFrame>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace FormQnTesting;

namespace {

struct RunStep {
    bool skip;  // otherwise answer
    bool right; // the answer given
};

const QStringList rowOfButtons{"ButtonNext", "ButtonSkip", "ButtonQuit"};

// Where a radio button draws its caption's ink and its mark, in its container.
QRect captionInk(const QRadioButton* option) {
    QStyleOptionButton look;
    look.initFrom(option);
    look.text = option->text();
    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
    const QRect ink = option->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, look.text);
    return ink.translated(option->pos());
}

QRect markOf(const QRadioButton* option) {
    QStyleOptionButton look;
    look.initFrom(option);
    return option->style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option)
        .translated(option->pos());
}

QRect letterInk(const QLabel* letter) {
    return letter->fontMetrics()
        .boundingRect(letter->contentsRect(), int(letter->alignment()), letter->text())
        .translated(letter->pos());
}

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
    void lettersStandBesideTheOptionsDuringARun();
    void everyCaptionFitsBesideTheLetters();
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
    h.startRun("m18");
    const QuestionRow& row = h.bank.row(18, 1, firstSlot);
    QCOMPARE(h.state().current()->id.slot, firstSlot);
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
    h.startRun("m18");
    h.form.Timer1_Timer();
    h.clickOption(h.rightOption());
    QCOMPARE(h.state().choice, h.rightOption());
    h.click("ButtonNext");
    QVERIFY(h.messages.empty());
    QCOMPARE(h.text("LabelScore"), QStringLiteral("10"));
    QVERIFY(h.control("ImageQn1(0)")->isVisible());
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), rightColour());
    QCOMPARE(h.state().current()->id.slot, 1);
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.bank.cell(18, 1, 1, FieldQuestion)));
    QVERIFY(!h.anyOptionSelected());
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
    QCOMPARE(int(h.state().position), 2);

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
    QCOMPARE(int(h.state().position), 0);
    QCOMPARE(h.messages.size(), std::size_t{1});
}

// Jumbled Sentences asks the bank's pictures: slot 1 first here, skipped, then slot 0 answered right.
void FormQnRunTest::wholePictureRunThenATextRun() {
    Harness h({0.9f, 0.1f});
    h.startRun("m25");
    auto* frame = h.control<QFrame>("FrameImageQN");
    auto* picture = h.control<QLabel>("ImageQn");
    QVERIFY(frame->isVisible());
    QCOMPARE(shownColour(picture), questionPictureColour(1));
    QCOMPARE(picture->size(), QSize(545 + 2, 310 + 2));
    QCOMPARE(picture->pos(), QPoint(0, 8));
    const std::string& name = h.bank.cell(25, 1, 1, FieldQuestion);
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(name));
    // The picture frame lies over the question text.
    QWidget* label = h.control("LabelQn");
    QVERIFY(h.form.childAt(label->mapTo(&h.form, label->rect().center())) != label);
    QCOMPARE(h.control<QRadioButton>("Option1")->text(),
             QString::fromStdString(h.bank.cell(25, 1, 1, FieldOption1)));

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
    h.startRun("m18");
    QVERIFY(!frame->isVisible());
    QVERIFY(h.control("LabelQn")->isVisible());
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.bank.cell(18, 1, 1, FieldQuestion)));
}

void FormQnRunTest::everyPictureModuleShowsItsPicture_data() {
    QTest::addColumn<int>("module");
    for (const int module : pictureModules()) {
        if (runSource(module) != RunSource::Generated) { // a generated module draws its own
            QTest::addRow("m%d", module) << module;
        }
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
    // An option that is the letter of the picture stands as its letter alone.
    const QString caption = QString::fromStdString(row[FieldOption4]);
    QCOMPARE(h.control<QRadioButton>("Option4")->text(),
             caption == QStringLiteral("D") ? QString() : caption);
}

void FormQnRunTest::nextWithoutAnOptionKeepsTheQuestion() {
    Harness h;
    h.startRun("m18");
    const QString question = h.text("LabelQn");
    h.click("ButtonNext");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Please select an option."));
    QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(h.text("LabelQn"), question);
    QCOMPARE(int(h.state().position), 0);
    QVERIFY(!h.control("ImageQn1(0)")->isVisible());
    QVERIFY(h.ticking());
}

void FormQnRunTest::skipAnsweredNoKeepsTheQuestion() {
    Harness h;
    h.startRun("m18");
    h.form.Timer1_Timer();
    const QString question = h.text("LabelQn");
    h.answers = {MessageResult::No};
    h.click("ButtonSkip");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.text("LabelQn"), question);
    QCOMPARE(h.state().skippedCount, 0);
    QCOMPARE(h.text("LabelTime"), QStringLiteral("00 : 59"));
    QVERIFY(h.ticking());
}

void FormQnRunTest::quitAnsweredCancelThenOk() {
    Harness h;
    h.startRun("m13");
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
    QCOMPARE(h.state().rightCount, 1); // kept until the next run starts

    h.click("LabelHere");
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    QVERIFY(h.control("pictureStart")->isVisible());
}

void FormQnRunTest::timeUpEndsTheRunAndEmptiesTheMarks() {
    Harness h;
    h.startRun("m18");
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
    QCOMPARE(int(h.state().position), 1);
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
    h.startRun("m18");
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
    const int position = int(h.state().position);
    QWidget* target = h.control(button);
    const QPoint point = QRect(target->mapTo(&h.form, QPoint(0, 0)), target->size()).center();
    h.clickAt(point);
    QCOMPARE(h.messages.size(), shown);
    QCOMPARE(int(h.state().position), position);
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.ticking());
}

void FormQnRunTest::countdownTicksFromItsTimer() {
    Harness h;
    h.startRun("m18");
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
    h.bank.setRow(18, 1, 0, "Which pair?", "A & B", "C", "D", "E", "a");
    h.startRun("m18");
    auto* option = h.control<QRadioButton>("Option1");
    QCOMPARE(option->text(), QStringLiteral("A && B"));
    QCOMPARE(h.text("LabelQn"), QStringLiteral("Which pair?"));
}

// The letters A to D that the keys and the show-answer box name stand left of each option's mark, at
// their layout places, shown with the options and only then.
void FormQnRunTest::lettersStandBesideTheOptionsDuringARun() {
    Harness h;
    const auto letter = [&](int i) {
        return h.control<QLabel>(QStringLiteral("LabelOptionLetter%1").arg(i + 1));
    };
    const auto option = [&](int i) { return h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1)); };
    const auto lettersShown = [&](bool shown) {
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(letter(i)->isVisible(), shown);
            QCOMPARE(option(i)->isVisible(), shown);
        }
    };
    lettersShown(false);
    h.clickNode("m18");
    lettersShown(false);
    h.startRun("m18");
    lettersShown(true);
    for (int i = 0; i < 4; ++i) {
        QLabel* shown = letter(i);
        QCOMPARE(shown->text(), QString(QLatin1Char(static_cast<char>('A' + i))));
        QCOMPARE(shown->parentWidget(), h.control("FrameOptions"));
        QCOMPARE(shown->geometry(),
                 LayoutQt::rect(Layout::FormQn::LabelOptionLetter[static_cast<std::size_t>(i)]));
        const QRect ink = letterInk(shown);
        QVERIFY2(shown->geometry().contains(ink), qPrintable(QStringLiteral("letter %1").arg(i)));
        // Beside its own mark: left of it and close to it, clear of every option.
        const QRect mark = markOf(option(i));
        QVERIFY(ink.right() < mark.left());
        QVERIFY2(mark.left() - ink.right() <= 12, qPrintable(QString::number(mark.left() - ink.right())));
        QVERIFY(qAbs(ink.center().y() - mark.center().y()) <= 2);
        for (int j = 0; j < 4; ++j) {
            QVERIFY2(!shown->geometry().intersects(option(j)->geometry()),
                     qPrintable(QStringLiteral("letter %1 over option %2").arg(i).arg(j)));
            QVERIFY(!ink.intersects(captionInk(option(j))));
        }
    }
    // The letters go with the options after Quit and through the end frame's link, and come back.
    h.answers = {MessageResult::Ok};
    h.click("ButtonQuit");
    lettersShown(false);
    h.click("LabelHere");
    lettersShown(false);
    h.startRun("m12");
    lettersShown(true);
    h.answerInTurn("rr");
    lettersShown(true); // the options of the last question stay behind the end frame
    h.click("LabelHere");
    lettersShown(false);
}

// Every option caption of the bank is drawn whole in the room its letter leaves.
void FormQnRunTest::everyCaptionFitsBesideTheLetters() {
    Harness h;
    h.startRun("m18");
    int rows = 0;
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
                const QuestionRow& row = h.bank.row(module, level, slot);
                if (row[FieldAnswer].empty()) {
                    continue;
                }
                ++rows;
                Question question;
                question.text = row[FieldQuestion];
                for (std::size_t i = 0; i < question.options.size(); ++i) {
                    question.options[i] = row[FieldOption1 + i];
                }
                h.form.showQuestion(question);
                for (int i = 0; i < 4; ++i) {
                    auto* option = h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1));
                    QVERIFY2(option->geometry().contains(captionInk(option)),
                             qPrintable(QStringLiteral("%1/%2/%3: \"%4\"")
                                            .arg(module)
                                            .arg(level)
                                            .arg(slot)
                                            .arg(option->text())));
                }
            }
        }
    }
    QVERIFY(rows > 100);
}

QTEST_MAIN(FormQnRunTest)
#include "FormQnRunTest.moc"
