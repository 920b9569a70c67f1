// The choices of the main window's left column: the level a run is scored by, the breadcrumb that
// names it, the hints, and the two check boxes.
#include "FormQnTesting.h"

#include "ModuleCatalogue.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace FormQnTesting;

namespace {

// hintFor returns a string_view, so the conversion passes its size explicitly rather than relying
// on a terminating null, and the hint keeps any UTF-8 characters.
QString hintOf(const char* key) {
    const std::string_view hint = hintFor(key);
    return QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size()));
}

} // namespace

// QTest runs initTestCase once first, then each remaining private slot in declaration order; a
// slot paired with an _data slot runs once for each of that slot's rows, with a fresh Harness each
// time.
class FormQnOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void eachLevelScoresItsPoints_data();
    void eachLevelScoresItsPoints();
    void breadcrumbNamesTheSelectedLevel();
    void levelClickRestartsTheShownMinute();
    void hintsSayWhatANodeOffers_data();
    void hintsSayWhatANodeOffers();
    void showAnswerBoxAfterAWrongAnswer_data();
    void showAnswerBoxAfterAWrongAnswer();
    void showAnswerBoxIsReadAtEachAnswer();
    void untickedTimeConstraintPlaysWithoutTheMinute();
    void timeConstraintCountsFromTheNextRun_data();
    void timeConstraintCountsFromTheNextRun();
};

// Six rows, each module key crossed with each level, tagged like "m18 OptionSimple": Simple is
// level 0 scoring +10/−5, Average is level 1 scoring +10/−7, Complex is level 2 scoring +20/−10.
void FormQnOptionsTest::eachLevelScoresItsPoints_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    struct LevelRow {
        const char* option;
        int level;
        int right;
        int wrong;
    };
    const LevelRow levels[] = {
        {"OptionSimple", 0, 10, -5}, {"OptionAverage", 1, 10, -7}, {"OptionComplex", 2, 20, -10}};
    for (const char* key : {"m18", "m13"}) {
        for (const LevelRow& l : levels) {
            QTest::addRow("%s %s", key, l.option) << key << l.option << l.level << l.right << l.wrong;
        }
    }
}

// A right and then a wrong answer, at each level of a text module and of a picture module.
void FormQnOptionsTest::eachLevelScoresItsPoints() {
    QFETCH(QString, key);
    QFETCH(QString, option);
    QFETCH(int, level);
    QFETCH(int, right);
    QFETCH(int, wrong);
    Harness h;
    h.clickNode(key);
    // A module node already checks Average, so without this click the Average row would pass on
    // the node's default.
    h.click("OptionSimple"); // so that Medium, too, is chosen by a click of its own
    h.click(option);
    QVERIFY(h.control<QRadioButton>(option)->isChecked());
    h.click("pictureStart");
    // The run's level is compared as an int with the row's level column, e.g. 2 for OptionComplex.
    QCOMPARE(static_cast<int>(h.state().level), level);
    // Dropping the leading 'm' gives the bank's module number, e.g. "m13" → 13; the first question
    // shown must be slot 0 of that module at the chosen level.
    const int module = key.mid(1).toInt();
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.bank.cell(module, level, 0, FieldQuestion)));

    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    // For the Complex row the score reads 20 after the right answer, then 20 − 10 = 10 after the
    // wrong one.
    QCOMPARE(h.text("LabelScore"), QString::number(right));
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    QCOMPARE(h.text("LabelScore"), QString::number(right + wrong));
    // Two answers end this run, so the one box recorded is the results box, built from the final
    // score and the counts.
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, results(right + wrong, 1, 1, 0));
    QVERIFY(h.control("FrameEnd")->isVisible());
}

void FormQnOptionsTest::breadcrumbNamesTheSelectedLevel() {
    Harness h;
    h.clickNode("m1");
    // Clicking a module node checks Medium, and the breadcrumb text starts with a space.
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Medium"));
    h.click("OptionSimple");
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Simple"));
    h.click("OptionComplex");
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Complex"));
    h.click("OptionAverage");
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Medium"));

    // A node that is no module leaves the level as chosen, and the breadcrumb says so.
    h.click("OptionComplex");
    // "Maths" is a subject node, not a module, so the Complex choice made just before must survive
    // the click.
    h.clickNode("Maths");
    QVERIFY(h.control<QRadioButton>("OptionComplex")->isChecked());
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Complex"));
    // A module node selects Medium.
    h.clickNode("m2");
    QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Medium"));
    h.click("OptionSimple");
    // After Simple was picked on m2, clicking m10 leaves the second breadcrumb empty instead of
    // naming a level.
    h.clickNode("m10");
    QCOMPARE(h.text("LabelBreadcrum2"), QString());

    // The level stays through a run and the end frame's link.
    h.clickNode("m3");
    h.click("OptionComplex");
    h.click("pictureStart");
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Complex"));
    // Quit and then the end frame's "Click here" link must keep Complex checked and named.
    h.click("ButtonQuit");
    h.click("LabelHere");
    QVERIFY(h.control<QRadioButton>("OptionComplex")->isChecked());
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Complex"));
}

// Simple and Complex set their points and the full minute as Medium does.
void FormQnOptionsTest::levelClickRestartsTheShownMinute() {
    Harness h;
    h.clickNode("m1");
    // Simple first and Average last, so each click changes the points from those of the level
    // before it.
    const struct {
        const char* option;
        int right, wrong;
    } levels[] = {{"OptionSimple", 10, -5}, {"OptionComplex", 20, -10}, {"OptionAverage", 10, -7}};
    for (const auto& level : levels) {
        h.click(level.option);
        QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
        QCOMPARE(h.state().secondsLeft, 60);
        QCOMPARE(h.state().rightPoints, level.right);
        QCOMPARE(h.state().wrongPoints, level.wrong);
    }
    // No run has started, so none of the level clicks may start the countdown.
    QVERIFY(!h.ticking());
}

void FormQnOptionsTest::hintsSayWhatANodeOffers_data() {
    QTest::addColumn<QString>("hint");
    // Each row's tag is the node key and its expected text comes from hintFor; the root row below
    // gives its text literally.
    for (const char* key : {"m1", "m11", "m12", "m10", "m26", "Maths", "Reasoning", "Verbal", "Test",
                            "How to Order", "m27", "m28", "m29"}) {
        QTest::addRow("%s", key) << hintOf(key);
    }
    QTest::addRow("root") << QStringLiteral("Please Select a module first");
}

// Each node is clicked after a module, whose hint it must replace.
void FormQnOptionsTest::hintsSayWhatANodeOffers() {
    QFETCH(QString, hint);
    Harness h;
    // The key is read from the row's tag, since the data holds only the expected hint.
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    // The ternary picks a module other than the key itself, so the check cannot pass on a hint
    // that was already shown.
    h.clickNode(key == "m18" ? "m1" : "m18");
    // An empty expected hint would make the comparison weak, so every row must have some text.
    QVERIFY(!hint.isEmpty());
    h.clickNode(key);
    QCOMPARE(h.control<QPlainTextEdit>("TextHints")->toPlainText(), hint);
}

void FormQnOptionsTest::showAnswerBoxAfterAWrongAnswer_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ticked");
    // Two modules with the box ticked, and one unticked row to show that a wrong answer then
    // raises no box.
    QTest::addRow("m18, ticked") << "m18" << true;
    QTest::addRow("m25, ticked") << "m25" << true;
    QTest::addRow("m18, unticked") << "m18" << false;
}

void FormQnOptionsTest::showAnswerBoxAfterAWrongAnswer() {
    QFETCH(QString, key);
    QFETCH(bool, ticked);
    Harness h;
    if (ticked) {
        h.click("CheckShowAnswer");
    }
    // The box starts unticked, so it is checked here only in the ticked rows.
    QCOMPARE(h.control<QCheckBox>("CheckShowAnswer")->isChecked(), ticked);
    h.startRun(key);
    const int module = key.mid(1).toInt();
    // right is an option index from 0 to 3. Its caption and the worked solution are read at level
    // 1, the Medium level a module node selects.
    const int right = h.rightOption();
    const int slot = h.state().current()->id.slot;
    const QString caption = QString::fromStdString(h.bank.cell(module, 1, slot, FieldOption1 + right));
    const QString solution = QString::fromStdString(h.bank.solution(module, 1, slot));
    QVERIFY(!solution.isEmpty());
    bool tickingWhileShown = true;
    // Replaces the default hook: each box is still recorded and answered Ok, and the flag stays
    // true only if the timer ticked during every box.
    h.form.setMessageHook([&](const QString& text, MessageButtons buttons) {
        h.messages.push_back({text, buttons});
        tickingWhileShown = tickingWhileShown && h.ticking();
        return MessageResult::Ok;
    });
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    if (!ticked) {
        QVERIFY(h.messages.empty());
        return;
    }
    QCOMPARE(h.messages.size(), std::size_t{1});
    // The letter beside the right option, then its worked solution under a blank line.
    QCOMPARE(h.messages[0].text, QStringLiteral("The right answer is option %1: %2\n\n%3")
                                     .arg(QLatin1Char(static_cast<char>('A' + right)))
                                     .arg(caption)
                                     .arg(solution));
    // The letter label beside the right option must show the same letter, e.g. right = 2 gives "C"
    // on LabelOptionLetter3.
    QCOMPARE(h.text(QStringLiteral("LabelOptionLetter%1").arg(right + 1)),
             QString(QLatin1Char(static_cast<char>('A' + right))));
    QCOMPARE(h.messages[0].buttons, MessageButtons::Ok);
    // The countdown is paused while the answer box is open.
    QVERIFY(!tickingWhileShown);
    QVERIFY(h.ticking()); // the run goes on with its second question
    // Position is zero-based, so 1 is the second question.
    QCOMPARE(int(h.state().position), 1);
    // A right answer names nothing.
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    QCOMPARE(h.messages.size(), std::size_t{2});
    // At Medium the wrong answer and then the right one give −7 + 10 = 3, so the second box is the
    // results box.
    QVERIFY(h.messages[1].text.startsWith(QStringLiteral("Your Score is 3")));
}

// The box is read at each wrong answer, not once for the run.
void FormQnOptionsTest::showAnswerBoxIsReadAtEachAnswer() {
    Harness h;
    h.startRun("m18");
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    // The box is still unticked at the first wrong answer, so nothing is shown.
    QVERIFY(h.messages.empty());
    h.click("CheckShowAnswer");
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    QCOMPARE(h.messages.size(), std::size_t{2});
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("The right answer is option ")));
    // Two wrong answers at Medium give −7 × 2 = −14, with no right and no skipped answers.
    QCOMPARE(h.messages[1].text, results(-14, 0, 2, 0));
}

void FormQnOptionsTest::untickedTimeConstraintPlaysWithoutTheMinute() {
    Harness h;
    // The time constraint starts ticked, so one click turns it off.
    h.click("CheckTimeConstraint");
    QVERIFY(!h.control<QCheckBox>("CheckTimeConstraint")->isChecked());
    h.startRun("m1");
    auto* time = h.control<QLabel>("LabelTime");
    QCOMPARE(time->text(), QStringLiteral("No limit"));
    QVERIFY(!h.ticking());
    // "No limit" fits its box, in a smaller font if it must; the time comes back in the layout font.
    const int wrap = time->wordWrap() ? Qt::TextWordWrap : 0;
    // The bounding rectangle is measured in the label's current font, with its alignment and, if
    // set, word wrap, so it matches how the label lays out its text.
    const QRect needed = QFontMetrics(time->font())
                             .boundingRect(time->contentsRect(), int(time->alignment()) | wrap, time->text());
    QVERIFY2(time->contentsRect().contains(needed),
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
    // 9.75 is the layout font size; "No limit" may be shown smaller but never larger.
    QVERIFY(time->font().pointSizeF() <= 9.75);
    QVERIFY(time->font().bold());

    // h.answers queues the replies to the next boxes: No to the skip box keeps the current
    // question.
    h.answers = {MessageResult::No};
    h.click("ButtonSkip"); // a box and back: still no minute
    h.click("ButtonNext");
    QVERIFY(!h.ticking());
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    QVERIFY(!h.ticking());
    QCOMPARE(h.text("LabelTime"), QStringLiteral("No limit"));
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    // Two right answers at Medium, at +10 each, give 20 with no time limit running.
    QCOMPARE(h.messages.back().text, results(20, 2, 0, 0));
    QVERIFY(!h.ticking());

    h.click("LabelHere");
    QCOMPARE(time->text(), QStringLiteral("No limit")); // the next run has none either
    // Ticking the box again before the next run restores the "01 : 00" text and the layout font
    // size at once.
    h.click("CheckTimeConstraint");
    QCOMPARE(time->text(), QStringLiteral("01 : 00"));
    QCOMPARE(time->font().pointSizeF(), 9.75);
    h.click("pictureStart");
    QVERIFY(h.ticking());
    QCOMPARE(time->text(), QStringLiteral("01 : 00"));
}

void FormQnOptionsTest::timeConstraintCountsFromTheNextRun_data() {
    // One row toggles the box off during a timed run, the other toggles it on during an untimed
    // one.
    QTest::addColumn<bool>("timedAtStart");
    QTest::addRow("ticked at the start, unticked in the run") << true;
    QTest::addRow("unticked at the start, ticked in the run") << false;
}

void FormQnOptionsTest::timeConstraintCountsFromTheNextRun() {
    QFETCH(bool, timedAtStart);
    Harness h;
    if (!timedAtStart) {
        h.click("CheckTimeConstraint");
    }
    h.startRun("m1");
    h.click("CheckTimeConstraint");
    QCOMPARE(h.control<QCheckBox>("CheckTimeConstraint")->isChecked(), !timedAtStart);
    // A change made during a run leaves that run as it started; it takes effect only with the next
    // run.
    QCOMPARE(h.ticking(), timedAtStart);
    h.clickOption(h.rightOption());
    h.click("ButtonNext");
    QCOMPARE(h.ticking(), timedAtStart);
    QCOMPARE(h.text("LabelTime") == QStringLiteral("No limit"), !timedAtStart);
    // Ok answers the Quit box, so the run ends and the end frame's link can start the next one.
    h.answers = {MessageResult::Ok};
    h.click("ButtonQuit");
    h.click("LabelHere");
    h.click("pictureStart");
    QCOMPARE(h.ticking(), !timedAtStart);
    QCOMPARE(h.text("LabelTime"), timedAtStart ? QStringLiteral("No limit") : QStringLiteral("01 : 00"));
}

QTEST_MAIN(FormQnOptionsTest)
#include "FormQnOptionsTest.moc"
