// Every kind of box the game shows, answered through the real box as a user answers it: a click on
// its buttons, Enter and Esc. The rest of the window tests answer through the window's message hook.
#include "FormQnTesting.h"
#include "RealMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

using namespace FormQnTesting;

namespace {

// Names each box the tests can bring up, and openBox uses it to choose the action that opens that
// box.
enum class BoxKind { Quit, Skip, Exit, SelectOption, Results, TimeUp, ShowAnswer };
using Press = RealMessageBox::Press;
using Button = QMessageBox::StandardButton;

// How a box's text sits in it: the height its lines need at the label's width, the height the label
// has, whether the label lies inside the box, and whether the box lies on the screen.
struct TextFit {
    // The height the label's lines need at its current width, as reported by heightForWidth.
    int needed = 0;
    // The height the label actually has; if it is smaller than needed, the bottom lines are cut
    // off.
    int given = 0;
    bool inside = false;
    bool onScreen = false;

    // Finds the text label through the object name QMessageBox gives it. It records whether the
    // label's rectangle, mapped into the box's coordinates, lies within the box, and whether the
    // box's frame, title bar included, lies within the screen's available area.
    static TextFit of(const QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        return {label->heightForWidth(label->width()), label->height(),
                box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size())),
                box.screen()->availableGeometry().contains(box.frameGeometry())};
    }
    // Measures every box that shows and answers it with Enter.
    void measureEach(RealMessageBox& boxes) {
        // Each box that shows overwrites the whole record, so after several boxes only the last
        // one's measures remain. Callers check that exactly one box was seen.
        boxes.answerEach([this](const QMessageBox& box) {
            *this = of(box);
            return std::make_pair(Button::Ok, Press::Enter);
        });
    }
    // Gives the two heights in a readable form for failure messages.
    QString heights() const { return QStringLiteral("%1 px for %2 px of text").arg(given).arg(needed); }
};

} // namespace

// These declarations let the enum and QMessageBox types be used as QTest data columns and fetched
// with QFETCH.
Q_DECLARE_METATYPE(BoxKind)
Q_DECLARE_METATYPE(RealMessageBox::Press)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)

class FormQnMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void eachBoxAnsweredByItsButtonsAndKeys_data();
    void eachBoxAnsweredByItsButtonsAndKeys();
    void boxesShowTheWholeTitleAndBalanceTheResults();
    void longTextsShowWhole();
    void longestSolutionShowsWholeOnScreen();
    void showAnswerNamesTheOptionAsShownWithTheNewScore_data();
    void showAnswerNamesTheOptionAsShownWithTheNewScore();
    void timeFieldFollowsTheTimeBoxBetweenRuns();

private:
    // Plays up to the box of `kind`, with the message hook answering the boxes before it.
    static void bringUp(Harness& h, BoxKind kind);
    // Opens the box of `kind` itself.
    static void openBox(Harness& h, BoxKind kind);
};

// Every box kind gets a row for a click on its accepting button and one for Enter. A two-button
// box also gets rows for a click on the refusing button and for Esc, which count as declined. A
// box with only OK treats Esc as OK, so those rows still expect the action to be carried out. The
// expected text is only a prefix of what the box shows.
void FormQnMessageBoxTest::eachBoxAnsweredByItsButtonsAndKeys_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<Button>("button");
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<bool>("accepted"); // the box's action is carried out

    const QString quit = QStringLiteral("Do you really want to quit?");
    const QMessageBox::StandardButtons okCancel = Button::Ok | Button::Cancel;
    QTest::addRow("quit, OK clicked")
        << BoxKind::Quit << Button::Ok << Press::Mouse << quit << okCancel << true;
    QTest::addRow("quit, Enter") << BoxKind::Quit << Button::Ok << Press::Enter << quit << okCancel << true;
    QTest::addRow("quit, Cancel clicked")
        << BoxKind::Quit << Button::Cancel << Press::Mouse << quit << okCancel << false;
    QTest::addRow("quit, Esc") << BoxKind::Quit << Button::Cancel << Press::Escape << quit << okCancel
                               << false;

    const QMessageBox::StandardButtons yesNo = Button::Yes | Button::No;
    for (const auto& [kind, name, text] :
         {std::tuple{BoxKind::Skip, "skip", QStringLiteral("Do you want to skip the question?")},
          std::tuple{BoxKind::Exit, "exit", QStringLiteral("Do you really want to Exit the Game?")}}) {
        QTest::addRow("%s, Yes clicked", name)
            << kind << Button::Yes << Press::Mouse << text << yesNo << true;
        QTest::addRow("%s, Enter", name) << kind << Button::Yes << Press::Enter << text << yesNo << true;
        QTest::addRow("%s, No clicked", name) << kind << Button::No << Press::Mouse << text << yesNo << false;
        QTest::addRow("%s, Esc", name) << kind << Button::No << Press::Escape << text << yesNo << false;
    }

    const QMessageBox::StandardButtons ok = Button::Ok;
    for (const auto& [kind, name, text] :
         {std::tuple{BoxKind::SelectOption, "select an option", QStringLiteral("Please select an option.")},
          std::tuple{BoxKind::Results, "results", results(20, 2, 0, 0)},
          std::tuple{BoxKind::TimeUp, "time up", QStringLiteral("Time Up\nScore: 0.")},
          std::tuple{BoxKind::ShowAnswer, "show answer", QStringLiteral("The right answer is option ")}}) {
        QTest::addRow("%s, OK clicked", name) << kind << Button::Ok << Press::Mouse << text << ok << true;
        QTest::addRow("%s, Enter", name) << kind << Button::Ok << Press::Enter << text << ok << true;
        QTest::addRow("%s, Esc", name) << kind << Button::Ok << Press::Escape << text << ok << true;
    }
}

// The show-answer box needs its check box ticked before the run starts. For the results box, one
// answer is given here through the hook, so the answer given in openBox is the one that brings up
// the results.
void FormQnMessageBoxTest::bringUp(Harness& h, BoxKind kind) {
    if (kind == BoxKind::ShowAnswer) {
        h.click("CheckShowAnswer");
    }
    h.startRun("m1");
    if (kind == BoxKind::Results) {
        h.answerInTurn("r");
    }
}

void FormQnMessageBoxTest::openBox(Harness& h, BoxKind kind) {
    switch (kind) {
    case BoxKind::Quit:
        h.click("ButtonQuit");
        break;
    case BoxKind::Skip:
        h.click("ButtonSkip");
        break;
    case BoxKind::Exit:
        h.click("ButtonExit");
        break;
    case BoxKind::SelectOption:
        h.click("ButtonNext");
        break;
    case BoxKind::Results:
        h.answerInTurn("r");
        break;
    case BoxKind::ShowAnswer:
        h.answerInTurn("w");
        break;
    case BoxKind::TimeUp:
        // Makes 61 calls, one more than the 60 seconds shown as 01 : 00 at the start, since a
        // single call takes the display to 00 : 59.
        for (int tick = 0; tick < 61; ++tick) {
            h.form.Timer1_Timer();
        }
        break;
    }
}

// Earlier boxes are answered by the message hook in bringUp. The hook is then cleared, so the box
// opened by openBox goes through the real box, which answers it with the row's button and key or
// click. Afterwards the test checks that exactly one box showed, with the expected title, text
// prefix and buttons, and that no modal widget is left. It then checks the game state for that
// kind.
void FormQnMessageBoxTest::eachBoxAnsweredByItsButtonsAndKeys() {
    QFETCH(BoxKind, kind);
    QFETCH(Button, button);
    QFETCH(Press, press);
    QFETCH(QString, text);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(bool, accepted);

    Harness h;
    bringUp(h, kind);
    // An empty hook makes the window show a real box instead of passing the text to a callback.
    h.form.setMessageHook({});
    RealMessageBox boxes;
    boxes.answerEach(button, press);
    openBox(h, kind);
    // Stopping after openBox ensures that no box shown later is counted or answered.
    boxes.stop();

    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(boxes.allPressed());
    const RealMessageBox::Seen& seen = boxes.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Quor-vex 4.0"));
    QVERIFY2(seen.text.startsWith(text), qPrintable(seen.text));
    QCOMPARE(seen.buttons, buttons);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // When a quit is accepted, the end frame shows, the timer stops, the level options are enabled
    // again and the time is reset. A declined quit leaves the run ticking. An accepted skip counts
    // the skip, moves to the next question and keeps the clock running.
    switch (kind) {
    case BoxKind::Quit:
        QCOMPARE(h.control("FrameEnd")->isVisible(), accepted);
        QCOMPARE(h.ticking(), !accepted);
        QCOMPARE(h.control("OptionAverage")->isEnabled(), accepted);
        QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
        break;
    case BoxKind::Skip:
        QCOMPARE(h.state().skippedCount, accepted ? 1 : 0);
        QCOMPARE(int(h.state().position), accepted ? 1 : 0);
        QCOMPARE(h.control("ImageQn1(0)")->isVisible(), accepted);
        QVERIFY(h.ticking());
        break;
    case BoxKind::Exit:
        QCOMPARE(h.form.isVisible(), !accepted);
        QCOMPARE(h.ticking(), !accepted);
        break;
    case BoxKind::SelectOption:
        QCOMPARE(int(h.state().position), 0);
        QVERIFY(h.ticking());
        break;
    case BoxKind::Results:
    case BoxKind::TimeUp:
        QVERIFY(h.control("FrameEnd")->isVisible());
        QVERIFY(!h.ticking());
        QCOMPARE(h.text("LabelScore"), kind == BoxKind::Results ? QStringLiteral("20") : QStringLiteral("0"));
        break;
    case BoxKind::ShowAnswer:
        QCOMPARE(int(h.state().position), 1);
        QVERIFY(h.ticking());
        break;
    }
    QVERIFY(h.messages.size() <= 1); // only the boxes before the one under test went through the hook
}

// Measures the title's width in a bold version of the box's font and requires the box to be at
// least 150 px wider than that. It also places the label, at the width its lines use, and the OK
// button in the box's coordinates. Both must sit centred within 3 px.
void FormQnMessageBoxTest::boxesShowTheWholeTitleAndBalanceTheResults() {
    Harness h;
    h.startRun("m1");
    h.answerInTurn("r");
    h.form.setMessageHook({});
    RealMessageBox boxes;
    QRect text;
    QRect ok;
    int titleWidth = 0;
    const auto placeIn = [](const QWidget* child, const QWidget& box) {
        return QRect(child->mapTo(&box, QPoint(0, 0)), child->size());
    };
    boxes.answerEach([&](const QMessageBox& box) {
        QFont caption = box.font();
        caption.setBold(true);
        titleWidth = QFontMetrics(caption).horizontalAdvance(box.windowTitle());
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        text = placeIn(label, box);
        text.setWidth(label->sizeHint().width()); // where its lines are drawn
        ok = placeIn(box.button(QMessageBox::Ok), box);
        return std::make_pair(Button::Ok, Press::Mouse);
    });
    // This second right answer brings up the results box, which the callback measures and answers
    // with a click.
    h.answerInTurn("r");
    boxes.stop();
    QCOMPARE(boxes.seen().size(), 1);
    const int boxWidth = boxes.seen().front().width;
    // A title bar holds a window manager's icon and buttons beside the title.
    QVERIFY2(boxWidth >= titleWidth + 150,
             qPrintable(QStringLiteral("%1 < %2 + 150").arg(boxWidth).arg(titleWidth)));
    // The text and its OK button lie in the middle of the box, as far from its left edge as from its right.
    const auto offCentre = [&](const QRect& r) { return std::abs(r.left() - (boxWidth - 1 - r.right())); };
    for (const auto& [name, place] : {std::pair{"text", text}, std::pair{"OK", ok}}) {
        QVERIFY2(offCentre(place) <= 3, qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                                                       .arg(QString::fromLatin1(name))
                                                       .arg(place.left())
                                                       .arg(place.right())
                                                       .arg(boxWidth)));
    }
}

// A text that wraps, such as the notice naming the records' folder, keeps every line in the box.
void FormQnMessageBoxTest::longTextsShowWhole() {
    // The notice is long enough to wrap over several lines. The label's height must cover every
    // wrapped line, and the label must lie within the box.
    Harness h;
    h.form.setMessageHook({});
    RealMessageBox boxes;
    TextFit fit;
    fit.measureEach(boxes);
    h.form.messageBox(
        "Quor-vex cannot save your progress: the folder \"/tmp/tmp.V6eOJ7lfBt/quorvex\" could not "
        "be made, since a file of that name is in the way. Your progress is kept until the game "
        "ends.",
        MessageButtons::Ok);
    boxes.stop();
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY2(fit.given >= fit.needed, qPrintable(fit.heights()));
    QVERIFY(fit.inside);
}

// The show-answer box of the Medium question with the longest worked solution, through the real box:
// every line of it inside the box, and the box on the screen.
void FormQnMessageBoxTest::longestSolutionShowsWholeOnScreen() {
    // Searches the Medium level, index 1, over both slots of every module for the longest
    // solution, starting from module 0, slot 0. The strict comparison keeps the first one found
    // when lengths tie. The bank-only harness is scoped so that it is destroyed before the harness
    // that plays the run is made.
    int module = 0;
    int slot = 0;
    {
        Harness bankOnly;
        for (int m = 0; m < QuestionBank::moduleCount; ++m) {
            for (int s = 0; s < 2; ++s) {
                if (bankOnly.bank.solution(m, 1, s).size() > bankOnly.bank.solution(module, 1, slot).size()) {
                    module = m;
                    slot = s;
                }
            }
        }
    }
    // The order of the two weights follows the chosen slot, and the check after startRun confirms
    // that the run's current question is that slot.
    Harness h(slot == 0 ? std::vector<float>{0.1f, 0.9f} : std::vector<float>{0.9f, 0.1f});
    h.click("CheckShowAnswer");
    h.startRun(QStringLiteral("m%1").arg(module));
    QCOMPARE(int(h.state().current()->id.slot), slot);
    const QString solution = QString::fromStdString(h.bank.solution(module, 1, slot));
    h.form.setMessageHook({});
    RealMessageBox boxes;
    TextFit fit;
    fit.measureEach(boxes);
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    boxes.stop();
    QCOMPARE(boxes.seen().size(), 1);
    // The box's text must end with the whole solution, so a text cut short or truncated fails
    // before the fit is measured.
    QVERIFY2(boxes.seen().front().text.endsWith(solution), qPrintable(boxes.seen().front().text));
    QVERIFY2(fit.given >= fit.needed, qPrintable(fit.heights()));
    QVERIFY(fit.inside);
    QVERIFY(fit.onScreen);
    QCOMPARE(int(h.state().position), 1); // and the run goes on
}

// The rows cover a text question, a picture question with lettered options, one with worded
// options, and a chart question with numbers.
void FormQnMessageBoxTest::showAnswerNamesTheOptionAsShownWithTheNewScore_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("letters"); // the options are the letters of the picture
    QTest::addRow("text question") << "m17" << false;
    QTest::addRow("picture question with lettered options") << "m12" << true;
    QTest::addRow("picture question with worded options") << "m25" << false;
    QTest::addRow("chart question with numbers") << "m11" << false;
}

// The hook records each box's text together with the score shown at that moment. After a wrong
// answer with show-answer ticked, the box must name the right option by its letter, followed by a
// colon and the caption unless the options are letters. A blank line must follow, and the score
// must already read -7. The letter is 'A' plus the option's index, so index 2 gives "C".
void FormQnMessageBoxTest::showAnswerNamesTheOptionAsShownWithTheNewScore() {
    QFETCH(QString, key);
    QFETCH(bool, letters);
    Harness h;
    QStringList shown;
    h.form.setMessageHook([&](const QString& text, MessageButtons) {
        shown << text << h.text("LabelScore");
        return MessageResult::Ok;
    });
    h.click("CheckShowAnswer");
    h.startRun(key);
    const int right = h.rightOption();
    QVERIFY(right >= 0);
    const QString caption = h.control<QAbstractButton>(QStringLiteral("Option%1").arg(right + 1))->text();
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    const QString letter = h.text(QStringLiteral("LabelOptionLetter%1").arg(right + 1));
    const QString named = letters ? QStringLiteral("The right answer is option %1.").arg(letter)
                                  : QStringLiteral("The right answer is option %1: %2").arg(letter, caption);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith(named + QStringLiteral("\n\n")), qPrintable(shown[0]));
    QCOMPARE(shown[1], QStringLiteral("-7"));
    QCOMPARE(letter, QString(QChar(QLatin1Char('A').unicode() + right)));
    QCOMPARE(caption.isEmpty(), letters); // a lettered option shows its letter only beside it
}

// Ticking the time box shows "No limit" and unticking it again shows the full minute, both before
// and after a module is chosen. Choosing a level while the box is ticked still leaves "No limit".
void FormQnMessageBoxTest::timeFieldFollowsTheTimeBoxBetweenRuns() {
    Harness h;
    const QString noLimit = QStringLiteral("No limit");
    const QString fullMinute = QStringLiteral("01 : 00");
    h.click("CheckTimeConstraint");
    QCOMPARE(h.text("LabelTime"), noLimit);
    h.click("CheckTimeConstraint");
    QCOMPARE(h.text("LabelTime"), fullMinute);

    h.clickNode("m1");
    h.click("CheckTimeConstraint");
    QCOMPARE(h.text("LabelTime"), noLimit);
    h.click("OptionSimple"); // a level sets the minute back, for a run the box still leaves untimed
    QCOMPARE(h.text("LabelTime"), noLimit);
    h.click("CheckTimeConstraint");
    QCOMPARE(h.text("LabelTime"), fullMinute);

    // Unticked during a timed run: that run keeps its minute; the end frame tells of the next run.
    h.click("pictureStart");
    h.click("CheckTimeConstraint");
    h.form.Timer1_Timer();
    QCOMPARE(h.text("LabelTime"), QStringLiteral("00 : 59"));
    // Queues the OK that the hook will give the quit box, so the run ends and the end frame shows.
    h.answers.push_back(MessageResult::Ok);
    h.click("ButtonQuit");
    // The run that was ticking kept its minute, but once it ends the field shows the untimed
    // setting for the next run, and clicking LabelHere keeps it.
    QCOMPARE(h.text("LabelTime"), noLimit);
    h.click("LabelHere");
    QCOMPARE(h.text("LabelTime"), noLimit);
}

QTEST_MAIN(FormQnMessageBoxTest)
#include "FormQnMessageBoxTest.moc"
