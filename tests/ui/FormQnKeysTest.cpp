// The main window from the keyboard: the keys of a run with the confirmations of their buttons, Enter
// on the start and end pages, and the tree, whose current node shows its page as a click does.
#include "FormQnTesting.h"

#include "ModuleCatalogue.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>

using namespace FormQnTesting;

namespace {

// Sends the key to the window handle rather than to a widget, so it reaches whichever widget has
// the focus as a real key would, then drains the event queue so every reaction has happened before
// the caller checks anything.
void press(Harness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(h.form.windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

// Scans the radio buttons Option1 to Option4 and gives the zero-based index of the first one
// checked, so Option3 checked gives 2; with none checked it gives -1, which the tests outside a
// run expect.
int checkedOption(Harness& h) {
    for (int i = 0; i < 4; ++i) {
        if (h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1))->isChecked()) {
            return i;
        }
    }
    return -1;
}

// Counts on Qt::Key_1 to Qt::Key_4 being consecutive: option 2 gives Key_1 + 2, the key 3.
Qt::Key keyOfOption(int option) {
    return static_cast<Qt::Key>(Qt::Key_1 + option);
}

// The page set up before a key is pressed in runKeysDoNothingOutsideARun: Welcome clicks nothing,
// Module clicks the node m1, End also starts and quits a run.
enum class Page { Welcome, Module, End };

} // namespace

// The declarations let QTest::addColumn and QFETCH carry a Page and a Qt::Key in the data rows.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(Qt::Key)

class FormQnKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void optionKeysChooseAnOption_data();
    void optionKeysChooseAnOption();
    void enterAnswersAsNextDoes_data();
    void enterAnswersAsNextDoes();
    void sAsksBeforeSkipping();
    void escapeAsksBeforeQuitting();
    void heldEnterAnswersOnce();
    void runKeysDoNothingOutsideARun_data();
    void runKeysDoNothingOutsideARun();
    void enterStartsTheModuleOnItsPage();
    void enterOnTheEndFrameContinues();
    void arrowKeysSetUpTheNodesPage();
    void mouseClickRunsTheNodeClickOnce();
    void clickOnTheNodeTheKeyboardChoseRunsIt();
};

// For each option there is a digit row and a lower-case letter row, eight in all, with the option
// zero-based. Two more rows show that a capital letter and a keypad digit choose as the plain keys
// do.
void FormQnKeysTest::optionKeysChooseAnOption_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("option");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%d", i + 1) << keyOfOption(i) << Qt::KeyboardModifiers() << i;
        QTest::addRow("%c", 'a' + i) << static_cast<Qt::Key>(Qt::Key_A + i) << Qt::KeyboardModifiers() << i;
    }
    QTest::addRow("shift C") << Qt::Key_C << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2;
    QTest::addRow("keypad 2") << Qt::Key_2 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
}

void FormQnKeysTest::optionKeysChooseAnOption() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, option);
    Harness h;
    h.startRun("m1");
    press(h, key, modifiers);
    QCOMPARE(checkedOption(h), option);
    QCOMPARE(h.state().choice, option);
    QVERIFY(h.messages.empty());
    QCOMPARE(int(h.state().position), 0);
    // With Ctrl held it is no answer.
    press(h, keyOfOption((option + 1) % 4), Qt::ControlModifier);
    QCOMPARE(checkedOption(h), option);
}

void FormQnKeysTest::enterAnswersAsNextDoes_data() {
    QTest::addColumn<Qt::Key>("enter");
    QTest::addRow("Return") << Qt::Key_Return;
    QTest::addRow("Enter") << Qt::Key_Enter;
}

// The run of m1 holds two questions. Enter with nothing chosen only prompts and neither moves nor
// stops the countdown. A right answer then scores 10 and colours the first box. The wrong answer
// ends the run, and the results message is the second one asked.
void FormQnKeysTest::enterAnswersAsNextDoes() {
    QFETCH(Qt::Key, enter);
    Harness h;
    h.startRun("m1");
    press(h, enter);
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Please select an option."));
    QCOMPARE(int(h.state().position), 0);
    QVERIFY(h.ticking());

    press(h, keyOfOption(h.rightOption()));
    press(h, enter);
    QCOMPARE(int(h.state().position), 1);
    QCOMPARE(h.text("LabelScore"), QStringLiteral("10"));
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), rightColour());
    press(h, keyOfOption(h.wrongOption()));
    press(h, enter);
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(h.messages[1].text, results(3, 1, 1, 0));
    QVERIFY(h.control("FrameEnd")->isVisible());
}

// The answers are used in turn. The first S is answered No, so the question stays and the
// countdown runs. The second is answered Yes, which counts one skip and leaves the first box in
// the colour of a question not attempted.
void FormQnKeysTest::sAsksBeforeSkipping() {
    Harness h;
    h.startRun("m1");
    h.answers = {MessageResult::No, MessageResult::Yes};
    press(h, Qt::Key_S);
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you want to skip the question?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::YesNo);
    QCOMPARE(int(h.state().position), 0);
    QVERIFY(h.ticking());
    press(h, Qt::Key_S);
    QCOMPARE(int(h.state().position), 1);
    QCOMPARE(h.state().skippedCount, 1);
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), notAttemptedColour());
}

// Cancel keeps the run and its question frame. Ok ends it on the end frame with the countdown
// stopped.
void FormQnKeysTest::escapeAsksBeforeQuitting() {
    Harness h;
    h.startRun("m13");
    h.answers = {MessageResult::Cancel, MessageResult::Ok};
    press(h, Qt::Key_Escape);
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to quit?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::OkCancel);
    QVERIFY(h.ticking());
    QVERIFY(h.control("FrameImageQN")->isVisible());
    press(h, Qt::Key_Escape);
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.ticking());
    QVERIFY(h.form.records().bestRuns().empty()); // a quit run is no score
}

// A key held down repeats; the question must not be answered again with the next one.
void FormQnKeysTest::heldEnterAnswersOnce() {
    Harness h;
    h.startRun("m1");
    press(h, keyOfOption(h.rightOption()));
    // A key event goes to the focus widget, or to the form when nothing in it has the focus, so
    // the repeated press is sent where a real one would land.
    QWidget* focus = h.form.focusWidget() != nullptr ? h.form.focusWidget() : &h.form;
    // The last argument marks the press as auto-repeated. It leaves the position at 0, and only
    // the plain Return that follows moves it to 1.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(focus, &repeated);
    QCOMPARE(int(h.state().position), 0);
    press(h, Qt::Key_Return);
    QCOMPARE(int(h.state().position), 1);
}

// Three pages times five keys give fifteen rows. Enter is added for the welcome page only, since
// on the module page it starts the run and on the end frame it continues, as the tests below
// check.
void FormQnKeysTest::runKeysDoNothingOutsideARun_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<Qt::Key>("key");
    const std::pair<const char*, Page> pages[] = {
        {"welcome page", Page::Welcome}, {"module page", Page::Module}, {"end frame", Page::End}};
    const std::pair<const char*, Qt::Key> keys[] = {
        {"1", Qt::Key_1}, {"4", Qt::Key_4}, {"A", Qt::Key_A}, {"S", Qt::Key_S}, {"Esc", Qt::Key_Escape}};
    for (const auto& [pageName, page] : pages) {
        for (const auto& [keyName, key] : keys) {
            QTest::addRow("%s, %s", pageName, keyName) << page << key;
        }
    }
    QTest::addRow("welcome page, Enter") << Page::Welcome << Qt::Key_Return;
}

void FormQnKeysTest::runKeysDoNothingOutsideARun() {
    QFETCH(Page, page);
    QFETCH(Qt::Key, key);
    Harness h;
    if (page != Page::Welcome) {
        h.clickNode("m1");
    }
    if (page == Page::End) {
        h.click("pictureStart");
        h.click("ButtonQuit");
        // Clearing the log drops whatever the quit asked while setting up the page, so the check
        // after the key sees only what the key caused.
        h.messages.clear();
    }
    press(h, key);
    QVERIFY(h.messages.empty());
    QCOMPARE(checkedOption(h), -1);
    QCOMPARE(h.control("FrameStart")->isVisible(), page != Page::End);
    QCOMPARE(h.control("FrameEnd")->isVisible(), page == Page::End);
    QCOMPARE(int(h.state().position), 0);
    QCOMPARE(h.state().skippedCount, 0);
    QVERIFY(!h.ticking());
}

// On a module's page Return acts as the start control: the question frame replaces the start
// frame, the countdown runs and the module is 11, with no message asked.
void FormQnKeysTest::enterStartsTheModuleOnItsPage() {
    Harness h;
    h.clickNode("m11");
    press(h, Qt::Key_Return);
    QVERIFY(!h.control("FrameStart")->isVisible());
    QVERIFY(h.control("FrameImageQN")->isVisible());
    QVERIFY(h.ticking());
    QCOMPARE(h.state().module.value_or(-1), 11);
    QVERIFY(h.messages.empty());
}

// Escape quits the run, Enter on the end frame goes back to the module's page with the tree
// enabled again, and a second Enter plays the same module again.
void FormQnKeysTest::enterOnTheEndFrameContinues() {
    Harness h;
    h.startRun("m1");
    press(h, Qt::Key_Escape);
    QVERIFY(h.control("FrameEnd")->isVisible());
    press(h, Qt::Key_Enter);
    QVERIFY(!h.control("FrameEnd")->isVisible());
    QVERIFY(h.control("pictureStart")->isVisible());
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    // And the next Enter plays the module again.
    press(h, Qt::Key_Enter);
    QVERIFY(!h.control("FrameStart")->isVisible());
    QVERIFY(h.ticking());
}

void FormQnKeysTest::arrowKeysSetUpTheNodesPage() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    h.clickNode("Maths");
    QCOMPARE(tree->currentItem(), h.node("Maths"));
    QVERIFY(tree->hasFocus());
    press(h, Qt::Key_Down); // the group is open from the start
    QCOMPARE(tree->currentItem(), h.node("m0"));
    QVERIFY(h.control("pictureStart")->isVisible());
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Maths > Addition and Subtraction"));
    QVERIFY(h.control("OptionSimple")->isEnabled());
    press(h, Qt::Key_Down);
    QCOMPARE(tree->currentItem(), h.node("m1"));
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Maths > Multiplication"));
    QCOMPARE(h.state().module.value_or(-1), 1);

    // The start control starts the module whose page shows.
    press(h, Qt::Key_Return);
    QVERIFY(!h.control("FrameStart")->isVisible());
    QCOMPARE(h.state().current()->id.module, 1);
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.state().current()->text));
    h.click("ButtonQuit");
    h.click("LabelHere");

    h.clickNode("m1"); // the tree lost the focus when the run disabled it
    press(h, Qt::Key_Up);
    press(h, Qt::Key_Up);
    QCOMPARE(tree->currentItem(), h.node("Maths"));
    QVERIFY(h.control("labelFirstPara")->isVisible());
    QVERIFY(!h.control("pictureStart")->isVisible());
    // The hint is decoded as UTF-8 from the bytes hintFor gives, with their size passed, and
    // compared with the text the Maths node wrote.
    QCOMPARE(h.control<QPlainTextEdit>("TextHints")->toPlainText(),
             QString::fromUtf8(hintFor("Maths").data(), static_cast<qsizetype>(hintFor("Maths").size())));
}

// The press of a click makes the node current and its release clicks it: the node click runs once.
void FormQnKeysTest::mouseClickRunsTheNodeClickOnce() {
    // The spy counts each write of the hint text, and each node click writes it once. Three
    // clicks, the second on the node already current, give 1, 2 and 3.
    Harness h;
    QSignalSpy hintWritten(h.control<QPlainTextEdit>("TextHints"), &QPlainTextEdit::textChanged);
    h.clickNode("m1");
    QCOMPARE(hintWritten.count(), 1);
    h.clickNode("m1"); // a click on the current node runs it again
    QCOMPARE(hintWritten.count(), 2);
    h.clickNode("m2");
    QCOMPARE(hintWritten.count(), 3);
}

// The Down key makes m1 current without a click, and Complex is chosen after. Clicking m1, already
// current, still runs its node click, which sets the level back to Medium, as the checked
// OptionAverage and the breadcrumb show.
void FormQnKeysTest::clickOnTheNodeTheKeyboardChoseRunsIt() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    h.clickNode("m0");
    press(h, Qt::Key_Down);
    QCOMPARE(tree->currentItem(), h.node("m1"));
    h.click("OptionComplex");
    h.clickNode("m1");
    QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Medium"));
}

QTEST_MAIN(FormQnKeysTest)
#include "FormQnKeysTest.moc"
