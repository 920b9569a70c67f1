// "Practise these" of the progress window, over the real main window: the progress window goes and
// the run of the weakest modules starts here; while a run is on, the control waits and says why.
#include "FormQnTesting.h"

#include "ClickableLabel.h"
#include "FormHighScores.h"
#include "FormProgress.h"
#include "ProgressRecords.h"

#include <QLabel>
#include <QPushButton>

using namespace FormQnTesting;

namespace {

constexpr std::int16_t multiplication = 1;
constexpr std::int16_t oddManOut = 19;

// Odd Man Out answered worse than Multiplication: both are listed, Odd Man Out first.
void keepTwoWeakModules(PlayerRecords& records) {
    ProgressRecords::addRun(records, oddManOut, 1, ProgressRecords::lastDay, "rwwwwwwwww", 9);
    ProgressRecords::addRun(records, multiplication, 1, ProgressRecords::lastDay, "rrrrrwwwww", 6);
}

FormProgress* openFromRootPage(Harness& h) {
    h.clickNode(QStringLiteral("root"));
    h.click(h.control<ClickableLabel>(QStringLiteral("LabelProgress")));
    auto* window = h.form.findChild<FormProgress*>();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

} // namespace

class FormQnPractiseTest : public QObject {
    Q_OBJECT

private slots:
    void startsTheWeakestModulesHere_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::addRow("clicked") << false;
        QTest::addRow("Enter") << true;
    }

    void startsTheWeakestModulesHere() {
        QFETCH(bool, byEnter);
        Harness h;
        keepTwoWeakModules(h.records);
        FormProgress* window = openFromRootPage(h);
        QVERIFY(window != nullptr);
        auto* practise = window->findChild<QPushButton*>(QStringLiteral("ButtonPractise"));
        QVERIFY(practise->isEnabled());
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("LabelPractiseReason"))->text().isEmpty());
        if (byEnter) {
            // Enter elsewhere in the window starts nothing: the window is for reading.
            for (const char* name : {"TableProgress", "ButtonClose"}) {
                auto* other = window->findChild<QWidget*>(QString::fromLatin1(name));
                other->setFocus(Qt::TabFocusReason);
                QTest::keyClick(other, Qt::Key_Return);
                QCOMPARE(h.state().phase, Phase::NoRun);
            }
            QVERIFY(window->isVisible());
            practise->setFocus(Qt::TabFocusReason);
            QTest::keyClick(practise, Qt::Key_Return);
        } else {
            QTest::mouseClick(practise, Qt::LeftButton);
        }
        QTRY_VERIFY(!window->isVisible());
        const RunState& state = h.state();
        QCOMPARE(state.phase, Phase::QuestionShown);
        QCOMPARE(state.practised, (std::vector<std::int16_t>{oddManOut, multiplication}));
        QCOMPARE(state.questions.size(), std::size_t{2}); // the kept run length
        QCOMPARE(state.questions[0].id.module, oddManOut);
        QCOMPARE(state.questions[1].id.module, multiplication);
        QCOMPARE(state.secondsAllowed, 60);
        QCOMPARE(qobject_cast<QLabel*>(h.control(QStringLiteral("LabelBreadcrum1")))->text(),
                 QStringLiteral("Module: Practise these"));
        QCOMPARE(h.control(QStringLiteral("TextHints"))->property("plainText").toString(),
                 QStringLiteral("Your weakest modules in turn: Odd Man Out, Multiplication."));
        QVERIFY(h.control(QStringLiteral("ButtonNext"))->isVisible());
    }

    // Opened from High Scores during a run: the run is kept, the control waits for its end.
    void waitsForTheRunOnScreen() {
        Harness h;
        keepTwoWeakModules(h.records);
        h.startRun(QStringLiteral("m19"));
        QCOMPARE(h.state().phase, Phase::QuestionShown);
        const std::vector<Question> questions = h.state().questions;
        h.click(QStringLiteral("LabelHighScores"));
        auto* scores = h.form.findChild<FormHighScores*>();
        QTRY_VERIFY(scores != nullptr && scores->isVisible());
        QTest::mouseClick(scores->findChild<QPushButton*>(QStringLiteral("ButtonProgress")), Qt::LeftButton);
        auto* window = scores->findChild<FormProgress*>();
        QTRY_VERIFY(window != nullptr && window->isVisible());
        auto* practise = window->findChild<QPushButton*>(QStringLiteral("ButtonPractise"));
        QVERIFY(!practise->isEnabled());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LabelPractiseReason"))->text(),
                 QStringLiteral("Finish the run on screen first."));
        window->ButtonPractise_Click(); // however it is reached
        QVERIFY(window->isVisible());
        QCOMPARE(h.state().phase, Phase::QuestionShown);
        QVERIFY(h.state().practised.empty());
        QCOMPARE(h.state().questions.size(), questions.size());
        QCOMPARE(h.state().questions[0].text, questions[0].text);
        window->close();
        scores->close();
    }

    // Left open beside the main window, where a run has started since: looked at again, the control
    // is off and says why.
    void followsARunStartedSinceItOpened() {
        Harness h;
        keepTwoWeakModules(h.records);
        FormProgress* window = openFromRootPage(h);
        QVERIFY(window != nullptr);
        auto* practise = window->findChild<QPushButton*>(QStringLiteral("ButtonPractise"));
        QVERIFY(practise->isEnabled());
        h.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.form));
        h.startRun(QStringLiteral("m19"));
        QCOMPARE(h.state().phase, Phase::QuestionShown);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(!practise->isEnabled());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LabelPractiseReason"))->text(),
                 QStringLiteral("Finish the run on screen first."));
        window->close();
    }

    // Nothing answered often enough: the control stays off, with the reason under the list.
    void hasNothingToPractiseWithoutTenAnswers() {
        Harness h;
        ProgressRecords::addRun(h.records, oddManOut, 1, ProgressRecords::lastDay, "rwwwwwwww", 9);
        FormProgress* window = openFromRootPage(h);
        QVERIFY(window != nullptr);
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("ButtonPractise"))->isEnabled());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LabelPractiseReason"))->text(),
                 QStringLiteral("No module to practise yet."));
        window->close();
    }
};

QTEST_MAIN(FormQnPractiseTest)
#include "FormQnPractiseTest.moc"
