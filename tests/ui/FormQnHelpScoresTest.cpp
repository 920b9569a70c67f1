// The Help, High Scores and Progress windows of the main window: how they open, what they say, and
// the run's minute waiting while one of them is open.
#include "FormQnTesting.h"

#include "ClickableLabel.h"
#include "FormHelp.h"
#include "FormHighScores.h"
#include "FormProgress.h"
#include "SessionRecords.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>

#include <cstdlib>

using namespace FormQnTesting;

namespace {

QDialog* openWindow(Harness& h, const QString& how) {
    if (how == QStringLiteral("F1")) {
        QTest::keyClick(h.form.windowHandle(), Qt::Key_F1);
    } else {
        h.click(how);
    }
    QCoreApplication::processEvents();
    const QString name = how == QStringLiteral("LabelHighScores") ? QStringLiteral("FormHighScores")
                                                                  : QStringLiteral("FormHelp");
    auto* window = h.form.findChild<QDialog*>(name);
    if (window != nullptr && window->isVisible()) {
        if (!QTest::qWaitForWindowExposed(window)) {
            qWarning("%s not exposed", qPrintable(name));
        }
    }
    return window;
}

// Clicks the window's Close button where it lies on the window.
void clickClose(QDialog* window) {
    QPushButton* close = window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      close->mapTo(window, close->rect().center()));
    QCoreApplication::processEvents();
}

QString cellText(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

// The row's module, level and counts; its date is checked on its own.
QStringList rowTexts(const QTableView* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount() - 1; ++column) {
        texts << cellText(table, row, column);
    }
    return texts;
}

// Plays a run of `key` at the level of `option`, giving each answer in turn ('r' right, 'w' wrong,
// 's' skipped) and ending with a time-up when `timeOut` is set.
void playRun(Harness& h, const QString& key, const QString& option, const QString& answers,
             bool timeOut = false) {
    h.clickNode(key);
    h.click(option);
    h.click("pictureStart");
    h.answerInTurn(answers);
    for (int tick = 0; timeOut && tick < 61; ++tick) {
        h.form.Timer1_Timer();
    }
    h.click("LabelHere");
}

} // namespace

class FormQnHelpScoresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void helpOpensFromItsHotSpotAndF1_data();
    void helpOpensFromItsHotSpotAndF1();
    void helpSaysHowToPlay();
    void windowWaitsForTheUserAndPausesTheRun_data();
    void windowWaitsForTheUserAndPausesTheRun();
    void windowOutsideARunLeavesTheCountdownStopped();
    void highScoresSayWhenNothingWasPlayed();
    void highScoresListTheBestRunOfEachModuleAndLevel();
    void clearAsksFirstAndOnlyYesClears();
    void clearAsksThroughTheHookOfTheMoment();
    void clearAsksThroughARealMessageBox_data();
    void clearAsksThroughARealMessageBox();
    void progressOpensFromHighScoresOverTheSameRecords();
    void progressOpensFromTheTreesRootPage_data();
    void progressOpensFromTheTreesRootPage();
    void aBestRunIsKeptForEachRunLength();
};

void FormQnHelpScoresTest::helpOpensFromItsHotSpotAndF1_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("Help hot spot") << "Label3";
    QTest::addRow("F1") << "F1";
}

void FormQnHelpScoresTest::helpOpensFromItsHotSpotAndF1() {
    QFETCH(QString, how);
    Harness h;
    QDialog* help = openWindow(h, how);
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Quor-vex 4.0 Help"));
    QVERIFY(help->isModal() || help->windowModality() != Qt::NonModal);
    QVERIFY(h.messages.empty());
    clickClose(help);
    QVERIFY(!help->isVisible());
    // Opened again, it is the same window.
    QCOMPARE(openWindow(h, how), help);
    QVERIFY(help->isVisible());
    QCOMPARE(h.form.findChildren<FormHelp*>().size(), 1);
    clickClose(help);
}

void FormQnHelpScoresTest::helpSaysHowToPlay() {
    Harness h;
    QDialog* help = openWindow(h, "Label3");
    const QString text = help->findChild<QTextBrowser*>("TextHelp")->toPlainText();
    const QString minus = QString(QChar(0x2212));
    for (const QString& part : {QStringLiteral("Simple"),
                                QStringLiteral("Medium"),
                                QStringLiteral("Complex"),
                                QStringLiteral("+10"),
                                minus + "5",
                                minus + "7",
                                QStringLiteral("+20"),
                                minus + "10",
                                QStringLiteral("one minute"),
                                QStringLiteral("Next question"),
                                QStringLiteral("Skip question"),
                                QStringLiteral("Quit module"),
                                QStringLiteral("counts in High Scores as it stood"),
                                QStringLiteral("kept from one session to the next"),
                                QStringLiteral("Tab"),
                                QStringLiteral("Show answer after every mistake"),
                                QStringLiteral("Time constraint"),
                                QStringLiteral("No limit"),
                                QStringLiteral("1 to 4, A to D"),
                                QStringLiteral("Esc"),
                                QStringLiteral("F1"),
                                QStringLiteral("FlashCards"),
                                QStringLiteral("Print Poster"),
                                QStringLiteral("High Scores")}) {
        QVERIFY2(text.contains(part), qPrintable(part));
    }
    // What High Scores did before they were kept.
    QVERIFY(!text.contains(QStringLiteral("Nothing is saved")));
    QVERIFY(!text.contains(QStringLiteral("since the program started")));
    clickClose(help);
}

void FormQnHelpScoresTest::windowWaitsForTheUserAndPausesTheRun_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("Help") << "Label3";
    QTest::addRow("High Scores") << "LabelHighScores";
}

// The window is modal to the main window: the run's keys and clicks wait, and so does its minute.
void FormQnHelpScoresTest::windowWaitsForTheUserAndPausesTheRun() {
    QFETCH(QString, how);
    Harness h;
    h.startRun("m1");
    h.form.Timer1_Timer();
    QDialog* window = openWindow(h, how);
    QVERIFY(window->isVisible());
    QVERIFY(!h.ticking());
    QTest::keyClick(h.form.windowHandle(), Qt::Key_1);
    h.click(QStringLiteral("Option2"));
    QVERIFY(!h.anyOptionSelected());
    // Esc closes the window; it does not quit the run.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!window->isVisible());
    QVERIFY(h.messages.empty());
    QVERIFY(h.ticking());
    QCOMPARE(h.text("LabelTime"), QStringLiteral("00 : 59"));
    QCOMPARE(int(h.state().position), 0);
}

void FormQnHelpScoresTest::windowOutsideARunLeavesTheCountdownStopped() {
    Harness h;
    h.clickNode("m1");
    QDialog* window = openWindow(h, "Label3");
    clickClose(window);
    QVERIFY(!h.ticking());
    window = openWindow(h, "LabelHighScores");
    clickClose(window);
    QVERIFY(!h.ticking());
}

void FormQnHelpScoresTest::highScoresSayWhenNothingWasPlayed() {
    Harness h;
    h.startRun("m1");
    h.click("ButtonQuit"); // a quit run is no score
    h.click("LabelHere");
    QDialog* window = openWindow(h, "LabelHighScores");
    QCOMPARE(window->windowTitle(), QStringLiteral("Quor-vex 4.0 High Scores"));
    auto* table = window->findChild<QTableView*>("TableHighScores");
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(window->findChild<QLabel*>("LabelNoRuns")->isVisible());
    clickClose(window);
}

void FormQnHelpScoresTest::highScoresListTheBestRunOfEachModuleAndLevel() {
    Harness h;
    playRun(h, "m11", "OptionComplex", "rr");
    playRun(h, "m1", "OptionAverage", "rw");
    playRun(h, "m2", "OptionSimple", "r", true); // its minute ran out after one answer
    QDialog* window = openWindow(h, "LabelHighScores");
    auto* table = window->findChild<QTableView*>("TableHighScores");
    QCOMPARE(table->model()->columnCount(), 9);
    QStringList header;
    for (int column = 0; column < 9; ++column) {
        header << table->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(header, (QStringList{"Module", "Level", "Questions", "Best score", "Right", "Wrong", "Skipped",
                                  "Runs", "Date"}));
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(rowTexts(table, 0), (QStringList{"Multiplication", "Medium", "2", "3", "1", "1", "0", "1"}));
    QCOMPARE(rowTexts(table, 1),
             (QStringList{"Approximate Reverse Multiplication", "Simple", "2", "10", "1", "0", "0", "1"}));
    QCOMPARE(rowTexts(table, 2),
             (QStringList{"Data Interpretation", "Complex", "2", "40", "2", "0", "0", "1"}));
    QVERIFY(!window->findChild<QLabel*>("LabelNoRuns")->isVisible());
    // The day of the best run, as the records keep it, written out.
    const QDate day =
        QDate::fromString(QString::fromStdString(h.form.records().bestRuns()[0].date), Qt::ISODate);
    QVERIFY(day.isValid());
    QCOMPARE(cellText(table, 0, 8), day.toString(QStringLiteral("d MMM yyyy")));
    clickClose(window);

    // Read again at each opening: a better run replaces the row, a worse one only counts.
    playRun(h, "m1", "OptionAverage", "sr");
    playRun(h, "m1", "OptionAverage", "ww");
    window = openWindow(h, "LabelHighScores");
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(rowTexts(table, 0), (QStringList{"Multiplication", "Medium", "2", "10", "1", "0", "1", "3"}));
    clickClose(window);
}

void FormQnHelpScoresTest::clearAsksFirstAndOnlyYesClears() {
    Harness h;
    playRun(h, "m1", "OptionAverage", "rw");
    QDialog* window = openWindow(h, "LabelHighScores");
    auto* table = window->findChild<QTableView*>("TableHighScores");
    auto* clear = window->findChild<QPushButton*>("ButtonClear");
    QVERIFY(clear->isEnabled());

    h.answers = {MessageResult::No};
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(h.messages.size(), std::size_t{2}); // the run's results, then the question
    QCOMPARE(h.messages[1].text, FormHighScores::clearQuestion);
    QCOMPARE(h.messages[1].buttons, MessageButtons::YesNo);
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(h.form.records().bestRuns().size(), std::size_t{1});

    h.answers = {MessageResult::Yes};
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(h.form.records().bestRuns().empty());
    QVERIFY(window->findChild<QLabel*>("LabelNoRuns")->isVisible());
    QVERIFY(!clear->isEnabled()); // nothing left to clear
    clickClose(window);
}

// A hook set on the main window while High Scores is open (as the monkey sets one at every step)
// answers the window's question: the window asks through the hook of the moment.
void FormQnHelpScoresTest::clearAsksThroughTheHookOfTheMoment() {
    Harness h;
    playRun(h, "m1", "OptionAverage", "rr");
    QDialog* window = openWindow(h, "LabelHighScores");
    auto* clear = window->findChild<QPushButton*>("ButtonClear");
    for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
        QStringList asked;
        h.form.setMessageHook([&asked, answer](const QString& text, MessageButtons) {
            asked << text;
            return answer;
        });
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(asked, QStringList{FormHighScores::clearQuestion});
        QCOMPARE(h.form.records().bestRuns().empty(), answer == MessageResult::Yes);
    }
    clickClose(window);
}

void FormQnHelpScoresTest::clearAsksThroughARealMessageBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::addRow("Yes clicked") << "Yes" << true;
    QTest::addRow("No clicked") << "No" << false;
    // Clearing cannot be undone: Enter alone keeps the scores.
    QTest::addRow("Enter") << "Enter" << false;
    QTest::addRow("Escape") << "Escape" << false;
}

// The window's own box, with no hook: its real buttons and keys.
void FormQnHelpScoresTest::clearAsksThroughARealMessageBox() {
    QFETCH(QString, answer);
    QFETCH(bool, cleared);
    SessionRecords records;
    records.recordRun({1, 1, 10, 1, 0, 0, 1, "2026-03-14"});
    FormHighScores window(records);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString question;
    QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        question = box->text();
        if (answer == QStringLiteral("Enter")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (answer == QStringLiteral("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            QAbstractButton* button =
                box->button(answer == QStringLiteral("Yes") ? QMessageBox::Yes : QMessageBox::No);
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonClear"), Qt::LeftButton);
    QCOMPARE(question, FormHighScores::clearQuestion);
    QCOMPARE(records.bestRuns().empty(), cleared);
    QCOMPARE(window.findChild<QTableView*>("TableHighScores")->model()->rowCount(), cleared ? 0 : 1);
}

// The modal High Scores window owns the Progress window, so that it is not left waiting behind it; the
// second click brings the same window back rather than a second one.
void FormQnHelpScoresTest::progressOpensFromHighScoresOverTheSameRecords() {
    SessionRecords records;
    records.recordRun({1, 1, 10, 1, 0, 0, 1, "2026-03-14"});
    FormHighScores window(records);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QPushButton*>("ButtonProgress");
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(window.findChildren<FormProgress*>().size(), 1);
    FormProgress* progress = window.findChildren<FormProgress*>().front();
    QTRY_VERIFY(progress->isVisible());
    // Over the middle of High Scores, not wherever the system would put a new window.
    // (Within the frame's width, which is not known before the window first shows.)
    const QPoint offCentre = progress->frameGeometry().center() - window.frameGeometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4,
             qPrintable(QString::number(offCentre.x())));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(window.findChildren<FormProgress*>().size(), 1);
    progress->close();
}

void FormQnHelpScoresTest::progressOpensFromTheTreesRootPage_data() {
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("byKey");
    QTest::addRow("root, clicked") << true << false;
    QTest::addRow("root, by Enter") << true << true;
    // The other nodes of the welcome page, and pages of other kinds, after the root's.
    for (const char* key : {"Maths", "How to Order", "m27", "m0", "m28", "Test"}) {
        QTest::addRow("%s", key) << false << false;
    }
}

void FormQnHelpScoresTest::progressOpensFromTheTreesRootPage() {
    QFETCH(bool, linked);
    QFETCH(bool, byKey);
    Harness h;
    auto* link = h.control<ClickableLabel>("LabelProgress");
    QVERIFY(!link->isVisible()); // the first page is nobody's root page
    h.clickNode("root");
    QVERIFY(link->reachable());
    const QString key = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0);
    h.clickNode(key);
    QCOMPARE(link->reachable(), linked);
    if (!linked) {
        return;
    }
    if (byKey) {
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
    } else {
        h.click(link);
    }
    QTRY_VERIFY(h.form.findChild<FormProgress*>() != nullptr &&
                h.form.findChild<FormProgress*>()->isVisible());
    QCOMPARE(h.state().phase, Phase::NoRun);
    h.form.findChild<FormProgress*>()->close();
}

// A run of five is not measured against a run of two: each length keeps its own best, on its own row.
void FormQnHelpScoresTest::aBestRunIsKeptForEachRunLength() {
    SessionRecords records;
    HighScore two{1, 1, 10, 1, 0, 0, 1, "2026-03-14"};
    HighScore five{1, 1, 30, 4, 1, 0, 1, "2026-03-15"};
    five.runLength = 5;
    records.recordRun(two);
    records.recordRun(five);
    FormHighScores window(records);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableView*>("TableHighScores");
    QCOMPARE(table->model()->rowCount(), 2);
    QStringList lengths{cellText(table, 0, 2), cellText(table, 1, 2)};
    lengths.sort();
    QCOMPARE(lengths, (QStringList{"2", "5"}));
}

QTEST_MAIN(FormQnHelpScoresTest)
#include "FormQnHelpScoresTest.moc"
