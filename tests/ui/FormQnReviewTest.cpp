// The review of an ended run over the end frame, used by the keyboard, and the retry of its mistakes.
#include "FormQnTesting.h"
#include "LayoutQt.h"
#include "MixedTest.h"
#include "RunQuestions.h"
#include "RunReview.h"
#include "RunReviewLayout.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

using namespace FormQnTesting;

namespace {

// How a run of three ends: its answers ('r' right, 'w' wrong, 's' skipped), each after two seconds,
// and then, for a run not over, two more seconds and Quit or the minute running out.
struct EndCase {
    QString answers;
    enum End { Finished, Quit, TimeUp } end;
};

void press(Harness& h, int key) {
    QTest::keyClick(h.form.windowHandle(), Qt::Key(key));
    QCoreApplication::processEvents();
}

QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName() : QStringLiteral("(none)");
}

// Plays the run by keys alone: a letter and Enter, S and Yes, Esc and OK.
void playByKeys(Harness& h, const QString& answers) {
    for (const QChar outcome : answers) {
        h.form.Timer1_Timer();
        h.form.Timer1_Timer();
        if (outcome == QLatin1Char('s')) {
            h.answers.push_back(MessageResult::Yes);
            press(h, Qt::Key_S);
            continue;
        }
        press(h, Qt::Key_A + (outcome == QLatin1Char('r') ? h.rightOption() : h.wrongOption()));
        press(h, Qt::Key_Return);
    }
}

void endByKeys(Harness& h, EndCase::End end) {
    if (end == EndCase::Quit) {
        h.form.Timer1_Timer();
        h.form.Timer1_Timer();
        h.answers.push_back(MessageResult::Ok);
        press(h, Qt::Key_Escape);
    } else if (end == EndCase::TimeUp) {
        while (h.state().inRun()) {
            h.form.Timer1_Timer();
        }
    }
}

bool drawsInColour(QWidget* control, const QColor& colour) {
    const QImage shot = control->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// What the review's option row says beside its caption.
QString note(bool right, bool chosen) {
    if (right) {
        return chosen ? QStringLiteral("\u2014 your answer, right") : QStringLiteral("\u2014 right answer");
    }
    return chosen ? QStringLiteral("\u2014 your answer") : QString();
}

// The review by itself over a window of the main window's size, opened at the first question of `run`.
struct ReviewAlone {
    explicit ReviewAlone(const RunState& run) {
        window.resize(LayoutQt::size(Layout::FormQn::window));
        review.offer(run);
        window.show();
        review.open();
    }
    QWidget window;
    QFrame endFrame{&window};
    RunReview review{&window, &endFrame};
};

} // namespace

Q_DECLARE_METATYPE(EndCase)

class FormQnReviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void reviewAfterEachEndByKeys_data();
    void reviewAfterEachEndByKeys();
    void pictureQuestionIsReviewedWithItsPicture();
    void retryOfAllRightIsNotOfferedAndKeepsNoBestRun();
    void reviewAndRetryByMouse();
    void everyBankQuestionFitsTheReview();
    void chartQuestionIsReviewedWithItsChart();
    void testResultsBySubjectStayOnTheEndFrame_data();
    void testResultsBySubjectStayOnTheEndFrame();
};

void FormQnReviewTest::reviewAfterEachEndByKeys_data() {
    QTest::addColumn<EndCase>("run");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("retried");
    QTest::addRow("finished") << EndCase{"wsr", EndCase::Finished}
                              << QStringList{"Wrong, 2 seconds", "Skipped after 2 seconds",
                                             "Right, 2 seconds"}
                              << "1 right, 1 wrong, 1 skipped, 0 not reached" << 2;
    QTest::addRow("time up") << EndCase{"w", EndCase::TimeUp}
                             << QStringList{"Wrong, 2 seconds", "Not reached, 89 seconds on it",
                                            "Not reached"}
                             << "0 right, 1 wrong, 0 skipped, 2 not reached" << 3;
    QTest::addRow("quit") << EndCase{"r", EndCase::Quit}
                          << QStringList{"Right, 2 seconds", "Not reached, 2 seconds on it", "Not reached"}
                          << "1 right, 0 wrong, 0 skipped, 2 not reached" << 2;
}

// After any end the end frame offers the review: Tab and Enter open it, the arrows and Page Up and
// Page Down go through the questions, Esc returns, and the retry starts from the end frame.
void FormQnReviewTest::reviewAfterEachEndByKeys() {
    QFETCH(EndCase, run);
    QFETCH(QStringList, outcomes);
    QFETCH(QString, counts);
    QFETCH(int, retried);
    Harness h({0.1f, 0.5f, 0.9f});
    // A third question of the module's own, for a run of three.
    h.bank.setRow(1, 1, 2, "What is 7 + 5?", "11", "13", "12", "14", "c");
    h.bank.setSolution(1, 1, 2, "Add the units: 7 + 5 = 12.");
    h.game().setQuestionsPerRun(3);
    h.startRun("m1");
    playByKeys(h, run.answers);
    endByKeys(h, run.end);
    QVERIFY(!h.state().inRun());
    QVERIFY(h.control("FrameEnd")->isVisible());
    QVERIFY(!h.control("FrameReview")->isVisible());
    const RunState ended = h.state();
    QCOMPARE(ended.questions.size(), 3u);

    const std::size_t boxes = h.messages.size();
    QCOMPARE(focused(), QStringLiteral("LabelHere"));
    press(h, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("LabelReview"));
    press(h, Qt::Key_Return);
    QVERIFY(h.control("FrameReview")->isVisible());
    QVERIFY(h.control("FrameEnd")->isVisible()); // the review lies over it
    QCOMPARE(focused(), QStringLiteral("ButtonReviewNext"));

    const auto showsQuestion = [&](int at) {
        const Question& question = ended.questions[static_cast<std::size_t>(at)];
        QCOMPARE(h.text("LabelReviewPosition"), QStringLiteral("Question %1 of 3").arg(at + 1));
        QCOMPARE(h.text("LabelReviewOutcome"), outcomes[at]);
        QCOMPARE(h.text("LabelReviewCounts"), counts);
        QCOMPARE(h.text("LabelReviewQuestion"), QString::fromStdString(question.text));
        for (int i = 0; i < 4; ++i) {
            const QString row = h.text(QStringLiteral("LabelReviewOption%1").arg(i + 1));
            QVERIFY2(row.startsWith(QLatin1Char('A' + i) + QStringLiteral("   ") +
                                    QString::fromStdString(question.options[static_cast<std::size_t>(i)])),
                     qPrintable(row));
            QCOMPARE(row.section(QStringLiteral("   "), 2).trimmed(),
                     note(i == question.key, i == ended.chosen[static_cast<std::size_t>(at)]));
        }
        QCOMPARE(h.text("LabelReviewSolution"),
                 QStringLiteral("Worked solution: ") + QString::fromStdString(question.solution));
    };
    showsQuestion(0);
    QVERIFY(!h.control("ButtonReviewPrevious")->isEnabled());
    press(h, Qt::Key_Right);
    showsQuestion(1);
    press(h, Qt::Key_Return); // Next has the focus
    showsQuestion(2);
    QVERIFY(!h.control("ButtonReviewNext")->isEnabled());
    QVERIFY(!drawsInColour(h.control("ButtonReviewNext"), LayoutQt::colour(Palette::link))); // greyed
    QVERIFY(drawsInColour(h.control("ButtonReviewPrevious"), LayoutQt::colour(Palette::link)));
    QCOMPARE(focused(), QStringLiteral("ButtonReviewPrevious")); // the keyboard stays in the review
    press(h, Qt::Key_PageDown);
    showsQuestion(2);
    press(h, Qt::Key_PageUp);
    showsQuestion(1);
    press(h, Qt::Key_Left);
    showsQuestion(0);
    press(h, Qt::Key_End);
    showsQuestion(2);
    press(h, Qt::Key_Home);
    showsQuestion(0);

    press(h, Qt::Key_Escape);
    QVERIFY(!h.control("FrameReview")->isVisible());
    QVERIFY(h.control("FrameEnd")->isVisible());
    QCOMPARE(focused(), QStringLiteral("LabelReview"));
    QCOMPARE(h.state().phase, ended.phase);
    QCOMPARE(h.messages.size(), boxes); // no box while reviewing

    // Retried: the questions not answered right, from the end frame.
    press(h, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("LabelRetry"));
    QVERIFY(h.control("LabelRetryNote")->isVisible());
    press(h, Qt::Key_Return);
    QCOMPARE(h.state().phase, Phase::QuestionShown);
    QVERIFY(h.state().retry);
    QCOMPARE(h.state().questions.size(), static_cast<std::size_t>(retried));
    QCOMPARE(h.text("LabelQn"), QString::fromStdString(h.state().questions[0].text));
    QVERIFY(!h.control("FrameEnd")->isVisible());
    QVERIFY(!h.control("FrameReview")->isVisible());
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!h.control(QStringLiteral("ImageQn1(%1)").arg(i))->isVisible());
    }
    QVERIFY(h.control("Option1")->isVisible());
    QCOMPARE(focused(), QStringLiteral("Option1"));
    QVERIFY(h.ticking());
}

void FormQnReviewTest::pictureQuestionIsReviewedWithItsPicture() {
    Harness h;
    const std::vector<std::int16_t> pictured = pictureModules();
    const std::int16_t module = *std::find_if(pictured.begin(), pictured.end(), [](std::int16_t m) {
        return runSource(m) != RunSource::Generated; // played from the bank's pictures
    });
    h.startRun(QStringLiteral("m%1").arg(module));
    playByKeys(h, QStringLiteral("ws"));
    press(h, Qt::Key_Tab);
    press(h, Qt::Key_Return);
    auto* picture = h.control<QLabel>("ImageReviewQuestion");
    QVERIFY(picture->isVisible());
    QVERIFY(!h.control("LabelReviewQuestion")->isVisible());
    QCOMPARE(shownColour(picture), questionPictureColour(0));
    QVERIFY(LayoutQt::rect(Layout::RunReview::ImageReviewQuestion).size().boundedTo(picture->size()) ==
            picture->size());
    const QSize shown = picture->pixmap().deviceIndependentSize().toSize();
    QVERIFY(shown.width() <= picture->width() && shown.height() <= picture->height());
    QVERIFY(picture->accessibleDescription().contains(QStringLiteral("Picture question")));
    press(h, Qt::Key_Right);
    QCOMPARE(shownColour(picture), questionPictureColour(1));
}

// A retry's score is no best run; a run without a mistake offers its review and no retry.
void FormQnReviewTest::retryOfAllRightIsNotOfferedAndKeepsNoBestRun() {
    Harness h;
    h.startRun("m1");
    h.answers.push_back(MessageResult::Ok);
    press(h, Qt::Key_Escape); // quit on the first question
    QVERIFY(h.control("LabelRetry")->isVisible());
    h.form.LabelRetry_Click();
    QVERIFY(h.state().retry);
    playByKeys(h, QStringLiteral("rr"));
    QCOMPARE(h.state().phase, Phase::Ended);
    QCOMPARE(h.messages.back().text, results(20, 2, 0, 0));
    QVERIFY(h.records.bestRuns().empty());
    QVERIFY(h.control("LabelReview")->isVisible());
    QVERIFY(!h.control("LabelRetry")->isVisible());
    QVERIFY(!h.control("LabelRetryNote")->isVisible());
    press(h, Qt::Key_Tab);
    press(h, Qt::Key_Return);
    QVERIFY(!h.control("ButtonReviewRetry")->isVisible());
    QVERIFY(h.text("LabelReviewCounts").endsWith(QStringLiteral("its score is not kept in High Scores")));
    // Enter on the review's links is theirs: it never reaches "Click here" under the review.
    press(h, Qt::Key_Return);
    QCOMPARE(h.state().phase, Phase::Ended);
    QCOMPARE(h.text("LabelReviewPosition"), QStringLiteral("Question 2 of 2"));
    QCOMPARE(focused(), QStringLiteral("ButtonReviewPrevious")); // Previous was out at the first
    QVERIFY(!h.control("ButtonReviewNext")->isEnabled());
    QVERIFY(!drawsInColour(h.control("ButtonReviewNext"), LayoutQt::colour(Palette::link))); // greyed
    QVERIFY(drawsInColour(h.control("ButtonReviewPrevious"), LayoutQt::colour(Palette::link)));
    press(h, Qt::Key_Escape);
    press(h, Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("LabelHere"));
    press(h, Qt::Key_Return);
    QCOMPARE(h.state().phase, Phase::NoRun);
    QVERIFY(!h.control("FrameReview")->isVisible());
    QVERIFY(!h.control("LabelReview")->isVisible());
}

// The mouse reaches the same links: the review, its moves, Back, and the retry inside the review.
void FormQnReviewTest::reviewAndRetryByMouse() {
    Harness h;
    h.startRun("m1");
    h.answerInTurn(QStringLiteral("ws"));
    h.click(QStringLiteral("LabelReview"));
    QVERIFY(h.control("FrameReview")->isVisible());
    h.click(QStringLiteral("ButtonReviewNext"));
    QCOMPARE(h.text("LabelReviewPosition"), QStringLiteral("Question 2 of 2"));
    h.click(QStringLiteral("LabelHere")); // lies under the review: the click stays with the review
    QCOMPARE(h.state().phase, Phase::Ended);
    h.click(QStringLiteral("ButtonReviewBack"));
    QVERIFY(!h.control("FrameReview")->isVisible());
    h.click(QStringLiteral("LabelReview"));
    QCOMPARE(h.text("LabelReviewPosition"), QStringLiteral("Question 1 of 2"));
    h.click(QStringLiteral("ButtonReviewRetry"));
    QCOMPARE(h.state().phase, Phase::QuestionShown);
    QCOMPARE(h.state().questions.size(), 2u);
}

// The end frame's links and note within their places, and each question of the bank reviewed: the
// solution within its place, each option's row within its own, every text plain.
void FormQnReviewTest::everyBankQuestionFitsTheReview() {
    MainWindowTestParts parts;
    ScriptedRandom random({0.1f});
    parts.over(random);
    RunState run;
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
                const QuestionRow& row = parts.bank.row(module, level, slot);
                if (row[FieldAnswer].empty()) {
                    continue;
                }
                Question question;
                question.text = row[FieldQuestion];
                question.picture = isPictureModule("m" + std::to_string(module));
                for (std::size_t i = 0; i < question.options.size(); ++i) {
                    question.options[i] = row[FieldOption1 + i];
                }
                question.key = row[FieldAnswer][0] - 'a';
                question.solution = parts.bank.solution(module, level, slot);
                question.id.module = static_cast<std::int16_t>(module);
                run.questions.push_back(question);
                // The longest notes: the key chosen, or another option beside the key.
                run.marks.push_back(Mark::Wrong);
                run.chosen.push_back((question.key + 1) % 4);
            }
        }
    }
    run.secondsSpent.assign(run.questions.size(), 59);
    run.phase = Phase::Ended;
    run.mixedTest = true; // the end frame's results by subject too, each with its longest numbers
    QVERIFY(run.questions.size() > 100);

    ReviewAlone alone(run);
    const QFrame& endFrame = alone.endFrame;
    RunReview& review = alone.review;
    const auto fits = [](const QLabel* label) {
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        return label->contentsRect().contains(needed);
    };
    for (const QLabel* label : endFrame.findChildren<QLabel*>()) {
        QVERIFY2(label->isVisible() && fits(label), qPrintable(label->objectName()));
    }
    const QList<QLabel*> labels = review.findChildren<QLabel*>();
    for (std::size_t at = 0; at < run.questions.size(); ++at) {
        QCOMPARE(review.position(), at);
        for (const QLabel* label : labels) {
            if (label->isVisible() && !label->text().isEmpty()) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY2(fits(label), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            }
        }
        QTest::keyClick(&review, Qt::Key_Right);
    }
}

// A generated question's chart is drawn again for the review, with its question at its top.
void FormQnReviewTest::chartQuestionIsReviewedWithItsChart() {
    Question question;
    question.text = "By how much did sales grow from 2021 to 2022?";
    question.chart = Chart{Chart::Kind::Bar, "Sales", "crore", {"2021", "2022"}, {{"Sales", {40, 55}}}};
    question.options = {"10 crore", "15 crore", "20 crore", "25 crore"};
    question.key = 1;
    RunState run;
    run.questions = {question};
    run.marks = {Mark::Wrong};
    run.chosen = {0};
    run.secondsSpent = {12};
    run.phase = Phase::Ended;
    ReviewAlone alone(run);
    auto* picture = alone.review.findChild<QLabel*>(QStringLiteral("ImageReviewQuestion"));
    QVERIFY(picture->isVisible());
    QVERIFY(!alone.review.findChild<QLabel*>(QStringLiteral("LabelReviewQuestion"))->isVisible());
    const QSize shown = picture->pixmap().deviceIndependentSize().toSize();
    QCOMPARE(shown, picture->size());
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(picture->accessibleDescription().contains(QStringLiteral("55")));
    QVERIFY(alone.review.findChild<QLabel*>(QStringLiteral("LabelReviewOption2"))
                ->text()
                .endsWith(QStringLiteral("right answer")));
}

void FormQnReviewTest::testResultsBySubjectStayOnTheEndFrame_data() {
    QTest::addColumn<EndCase>("run");
    QTest::addColumn<QString>("heading");
    QTest::addRow("finished") << EndCase{"rwsrrwsrrwsrrwsrrwsr", EndCase::Finished}
                              << QStringLiteral("Results by subject");
    QTest::addRow("time up") << EndCase{"rws", EndCase::TimeUp} << QStringLiteral("Results by subject");
    QTest::addRow("quit") << EndCase{"rwsr", EndCase::Quit}
                          << QStringLiteral("Answered before Quit, by subject");
}

// The test's lines per subject stay on the end frame once its box is closed, beside the review's link,
// and are there again each time the review is left; a module's run after it shows none.
void FormQnReviewTest::testResultsBySubjectStayOnTheEndFrame() {
    QFETCH(EndCase, run);
    QFETCH(QString, heading);
    Harness h;
    h.clickNode("Test");
    h.click("pictureStart");
    QVERIFY(h.state().mixedTest);
    playByKeys(h, run.answers);
    endByKeys(h, run.end);
    QVERIFY(!h.state().inRun());

    auto* lines = h.control<QLabel>("LabelSubjectResults");
    QVERIFY(lines->isVisible());
    QCOMPARE(h.text("LabelSubjectsHeading"), heading);
    QCOMPARE(lines->text(), QString::fromStdString(MixedTest::answeredText(h.state())));
    QCOMPARE(lines->textFormat(), Qt::PlainText);
    QCOMPARE(lines->text().count(QLatin1Char('\n')) + 1,
             static_cast<qsizetype>(MixedTest::results(h.state()).size()));
    // A finished test's lines are the box's; a Quit keeps no score.
    if (run.end == EndCase::Finished) {
        for (const QString& line : lines->text().split(QLatin1Char('\n'))) {
            QVERIFY2(h.messages.back().text.contains(line), qPrintable(line));
        }
    }
    QCOMPARE(lines->text().contains(QStringLiteral(", score ")), run.end != EndCase::Quit);
    QCOMPARE(lines->text().contains(QStringLiteral("not reached")), run.end != EndCase::Finished);
    const QRect review = h.control("LabelReview")->geometry();
    for (const char* name : {"LabelSubjectsHeading", "LabelSubjectResults"}) {
        QVERIFY2(!h.control(name)->geometry().intersects(review), name);
    }

    press(h, Qt::Key_Tab);
    press(h, Qt::Key_Return);
    QVERIFY(h.control("FrameReview")->isVisible());
    press(h, Qt::Key_Escape);
    QVERIFY(lines->isVisible());
    QCOMPARE(lines->text(), QString::fromStdString(MixedTest::answeredText(h.state())));

    h.click("LabelHere");
    QVERIFY(!lines->isVisible());
    h.startRun("m1");
    h.answerInTurn("rw");
    QCOMPARE(h.state().phase, Phase::Ended);
    QVERIFY(h.control("LabelReview")->isVisible());
    QVERIFY(!lines->isVisible());
    QVERIFY(!h.control("LabelSubjectsHeading")->isVisible());
}

QTEST_MAIN(FormQnReviewTest)
#include "FormQnReviewTest.moc"
