// The main window from the keyboard alone: Tab and Shift+Tab through every control a user can act
// on, in reading order; the hot spots over the skin take the focus, show it and are pressed by Space
// and Enter; focus coming into the tree chooses no node; a click anywhere on an option's row.
#include "FormQnTesting.h"

#include "ClickableLabel.h"
#include "LayoutQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace FormQnTesting;

namespace {

void press(Harness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(h.form.windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

// The control with the focus; an option group is one stop of Tab, whichever of its options has it,
// and the arrow keys move within it.
QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) {
        return QStringLiteral("(none)");
    }
    const QString name = widget->objectName();
    if (QStringList{"OptionSimple", "OptionAverage", "OptionComplex"}.contains(name)) {
        return QStringLiteral("level options");
    }
    return QStringList{"Option1", "Option2", "Option3", "Option4"}.contains(name)
               ? QStringLiteral("answer options")
               : name;
}

enum class Page { Welcome, Module, Run, End };

// Brings the window to the page: the welcome page as it starts, a module's page, a run, the end frame.
void bringTo(Harness& h, Page page) {
    if (page == Page::Welcome) {
        return;
    }
    h.clickNode("m1");
    if (page == Page::Module) {
        return;
    }
    h.click("pictureStart");
    if (page == Page::End) {
        h.answers.push_back(MessageResult::Ok);
        h.click("ButtonQuit");
    }
}

const QStringList bottomRow{"LabelHighScores", "Label3", "ButtonExit", "LabelMainMinimize", "LabelMainClose"};
const QStringList checkBoxes{"CheckShowAnswer", "CheckTimeConstraint"};
const QStringList levels{"level options"};

} // namespace

Q_DECLARE_METATYPE(Page)

class FormQnFocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void tabGoesThroughTheControlsInReadingOrder_data();
    void tabGoesThroughTheControlsInReadingOrder();
    void arrowKeysChooseWithinTheAnswerOptions();
    void focusFollowsThePageAndNeverRestsUnderAFrame();
    void hotSpotWithTheFocusShowsAMarkAndTakesSpaceAndEnter_data();
    void hotSpotWithTheFocusShowsAMarkAndTakesSpaceAndEnter();
    void focusComingIntoTheTreeChoosesNoNode();
    void clickAnywhereOnAnOptionsRowSelectsIt_data();
    void clickAnywhereOnAnOptionsRowSelectsIt();
};

void FormQnFocusTest::tabGoesThroughTheControlsInReadingOrder_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("welcome page") << Page::Welcome << QStringList{"TreeViewModules"} + checkBoxes + bottomRow;
    QTest::addRow("module page") << Page::Module
                                 << QStringList{"TreeViewModules"} + levels + checkBoxes +
                                        QStringList{"pictureStart", "ComboRunLength"} + bottomRow;
    QTest::addRow("run") << Page::Run
                         << checkBoxes +
                                QStringList{"answer options", "ButtonNext", "ButtonSkip", "ButtonQuit"} +
                                bottomRow;
    QTest::addRow("end frame") << Page::End
                               << levels + checkBoxes +
                                      QStringList{"LabelHere", "LabelReview", "LabelRetry"} + bottomRow;
}

void FormQnFocusTest::tabGoesThroughTheControlsInReadingOrder() {
    QFETCH(Page, page);
    QFETCH(QStringList, order);
    Harness h;
    bringTo(h, page);
    QWidget* first = order.front() == levels.front() ? h.control("OptionSimple") : h.control(order.front());
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focused(), order.front());

    QStringList forward{focused()};
    for (int i = 0; i < order.size(); ++i) {
        press(h, Qt::Key_Tab);
        forward << focused();
    }
    QCOMPARE(forward, order + QStringList{order.front()}); // and round again

    QStringList backward{focused()};
    for (int i = 0; i < order.size(); ++i) {
        press(h, Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focused());
    }
    QCOMPARE(backward, order + QStringList{order.front()}); // the same stops, met the other way round
    QCOMPARE(h.control<QPlainTextEdit>("TextHints")->focusPolicy(), Qt::NoFocus);
    QVERIFY(h.messages.size() <= 1);
}

void FormQnFocusTest::arrowKeysChooseWithinTheAnswerOptions() {
    Harness h;
    h.startRun("m1");
    h.control("CheckTimeConstraint")->setFocus(Qt::OtherFocusReason);
    press(h, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.control("Option1"));
    press(h, Qt::Key_Space);
    QCOMPARE(h.state().choice, 0);
    press(h, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), h.control("Option2"));
    QVERIFY(h.control<QRadioButton>("Option2")->isChecked());
    QCOMPARE(h.state().choice, 1);
    press(h, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("ButtonNext"));
    QVERIFY(h.messages.empty());
}

// A run begins at its answers, the end frame at its link, the module page at Start: Enter then does
// what the page offers, and never presses a button a frame hides.
void FormQnFocusTest::focusFollowsThePageAndNeverRestsUnderAFrame() {
    Harness h;
    h.clickNode("m1");
    h.control("pictureStart")->setFocus(Qt::TabFocusReason);
    press(h, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.control("Option1"));
    h.answers.push_back(MessageResult::Ok);
    press(h, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), h.control("LabelHere"));
    press(h, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.control("pictureStart"));

    h.click("pictureStart");
    QCOMPARE(QApplication::focusWidget(), h.control("Option1"));
    h.messages.clear();
    press(h, Qt::Key_1);
    press(h, Qt::Key_Return);
    QVERIFY(h.messages.empty()); // answered as Next, not asked to skip
    QCOMPARE(int(h.state().position), 1);
}

void FormQnFocusTest::hotSpotWithTheFocusShowsAMarkAndTakesSpaceAndEnter_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("spot");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("message"); // the box it asks, if any
    QTest::addRow("Start, Space") << Page::Module << "pictureStart" << Qt::Key_Space << "";
    QTest::addRow("Skip, Enter") << Page::Run << "ButtonSkip" << Qt::Key_Return
                                 << "Do you want to skip the question?";
    QTest::addRow("Quit, Space") << Page::Run << "ButtonQuit" << Qt::Key_Space
                                 << "Do you really want to quit?";
    QTest::addRow("Next, Space") << Page::Run << "ButtonNext" << Qt::Key_Space << "Please select an option.";
    QTest::addRow("Click here, Space") << Page::End << "LabelHere" << Qt::Key_Space << "";
    QTest::addRow("High Scores, Enter") << Page::Welcome << "LabelHighScores" << Qt::Key_Enter << "";
    QTest::addRow("Help, Space") << Page::Run << "Label3" << Qt::Key_Space << "";
    QTest::addRow("Exit, Enter") << Page::Run << "ButtonExit" << Qt::Key_Return
                                 << "Do you really want to Exit the Game?";
    QTest::addRow("close box, Space")
        << Page::Welcome << "LabelMainClose" << Qt::Key_Space << "Do you really want to Exit the Game?";
}

void FormQnFocusTest::hotSpotWithTheFocusShowsAMarkAndTakesSpaceAndEnter() {
    QFETCH(Page, page);
    QFETCH(QString, spot);
    QFETCH(Qt::Key, key);
    QFETCH(QString, message);
    Harness h;
    bringTo(h, page);
    h.messages.clear();
    auto* label = h.control<ClickableLabel>(spot);
    QVERIFY(label->reachable());

    h.control("CheckShowAnswer")->setFocus(Qt::OtherFocusReason);
    const QRect place(label->mapTo(&h.form, QPoint(0, 0)), label->size());
    const QImage before = h.form.grab(place).toImage();
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(label->hasFocus());
    const QImage marked = h.form.grab(place).toImage();
    int markPixels = 0;
    for (int x = 0; x < marked.width(); ++x) {
        markPixels += marked.pixelColor(x, 1) == LayoutQt::colour(Palette::link) ? 1 : 0;
    }
    QVERIFY2(markPixels >= marked.width() / 4, qPrintable(QString::number(markPixels)));
    QVERIFY(before != marked);

    int clicks = 0;
    connect(label, &ClickableLabel::clicked, this, [&clicks] { ++clicks; });
    press(h, key);
    QCOMPARE(clicks, 1);
    if (message.isEmpty()) {
        QVERIFY(h.messages.empty());
    } else {
        QCOMPARE(h.messages.size(), 1u);
        QCOMPARE(h.messages.front().text, message);
    }
    for (QDialog* window : h.form.findChildren<QDialog*>()) {
        window->close();
    }
}

// Focus arriving in the tree makes a node current without the user choosing one: no page is set up
// and the hints box keeps its text until a node is selected.
void FormQnFocusTest::focusComingIntoTheTreeChoosesNoNode() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    auto* hints = h.control<QPlainTextEdit>("TextHints");
    const QString hintsAtStart = hints->toPlainText();
    h.control("CheckShowAnswer")->setFocus(Qt::OtherFocusReason);
    press(h, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(tree->hasFocus());
    QCOMPARE(hints->toPlainText(), hintsAtStart);
    QVERIFY(tree->selectedItems().isEmpty());
    QVERIFY(h.control("labelFirstPara")->isVisible());

    press(h, Qt::Key_Down); // a choice of the user's
    QCOMPARE(tree->selectedItems().size(), 1);
    QVERIFY(hints->toPlainText() != hintsAtStart);
}

void FormQnFocusTest::clickAnywhereOnAnOptionsRowSelectsIt_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Option1", "Option2", "Option3", "Option4", "OptionSimple", "OptionComplex",
                             "CheckShowAnswer", "CheckTimeConstraint"}) {
        QTest::addRow("%s", name) << name;
    }
}

void FormQnFocusTest::clickAnywhereOnAnOptionsRowSelectsIt() {
    QFETCH(QString, name);
    Harness h;
    h.startRun("m1");
    if (name.startsWith(QStringLiteral("OptionS")) || name.startsWith(QStringLiteral("OptionC"))) {
        h.answers.push_back(MessageResult::Ok);
        h.click("ButtonQuit"); // the level options are enabled again
    }
    auto* button = h.control<QAbstractButton>(name);
    const bool before = button->isChecked();
    // The far end of the row, past its caption.
    h.clickAt(button->mapTo(&h.form, QPoint(button->width() - 3, button->height() / 2)));
    QCOMPARE(button->isChecked(), !before);
}

QTEST_MAIN(FormQnFocusTest)
#include "FormQnFocusTest.moc"
