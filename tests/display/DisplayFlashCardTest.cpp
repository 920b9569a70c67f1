// The flash-card window on a real X display at the scale the test runs at (1 or 2): a week of study
// over the records' real file, the days told by the test's clock and every card turned and graded
// by keys the X server sends; the opening page with its counts and the card page with its four
// grades photographed for the eye; a drag on its title bar leaves the window where it is.
#include "FormFlashCard.h"
#include "KeptRecords.h"
#include "schedule/LocalDay.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

namespace {

using Clock = std::chrono::system_clock;

const Clock::time_point firstNoon =
    Clock::time_point(std::chrono::sys_days(std::chrono::year(2027) / std::chrono::March / 1)) +
    std::chrono::hours(12);

// Sends `keys` through the X server, as a keyboard does, to the window that has the input focus.
bool pressKeys(const QStringList& keys) {
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys) == 0;
}

// Sends the pointer's `actions` (in xdotool's words) through the X server, as a mouse does.
bool pointer(const QStringList& actions) {
    return QProcess::execute(QStringLiteral("xdotool"), actions) == 0;
}

// A point of the screen in the X server's pixels, as xdotool's words.
QStringList devicePoint(QPoint logical, qreal ratio) {
    return {QString::number(qRound(logical.x() * ratio)), QString::number(qRound(logical.y() * ratio))};
}

QString accessibleText(const char* layer) {
    return FormFlashCard::current()->findChild<QWidget*>(QLatin1String(layer))->accessibleName();
}

void photograph(const QString& name) {
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    const QString ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QTest::qWait(150); // the last paint reaches the X server
    QCOMPARE(QProcess::execute(QStringLiteral("import"),
                               {"-window", "root", folder + "/flash-" + name + "-" + ratio + "x.png"}),
             0);
}

} // namespace

class DisplayFlashCardTest : public QObject {
    Q_OBJECT

private slots:
    // Two new cards a day, each graded Good (3): on day 3 the first day's two are due again.
    void aWeekOfStudyByKeys() {
        QTemporaryDir folder;
        KeptRecords records(folder.path().toStdString());
        QVERIFY(records.saving());
        records.setSetting(SettingKey::dailyLimit, "2");
        Clock::time_point now = firstNoon;
        const int dueEachDay[] = {0, 0, 0, 2, 2, 2, 2};
        for (int day = 0; day < int(std::size(dueEachDay)); ++day) {
            now = firstNoon + std::chrono::days(day);
            FormFlashCard::openWithClock(records, [&now] { return now; });
            FormFlashCard* window = FormFlashCard::current();
            QVERIFY(window != nullptr);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const QString counts = QStringLiteral("Due today: %1. New today: 2.").arg(dueEachDay[day]);
            QVERIFY2(accessibleText("OpeningText").startsWith(counts),
                     qPrintable(accessibleText("OpeningText")));
            if (day == 3) {
                photograph(QStringLiteral("opening"));
                // The focus mark on a tick box, then back to Study.
                QVERIFY(pressKeys({"Tab", "Tab", "Tab"}));
                QTRY_COMPARE(window->focusWidget()->objectName(), QStringLiteral("LabelShowOnlyRemembered"));
                photograph(QStringLiteral("opening-tab"));
                QVERIFY(pressKeys({"shift+Tab", "shift+Tab", "shift+Tab"}));
                QTRY_COMPARE(window->focusWidget()->objectName(), QStringLiteral("LabelStudy"));
            }
            QVERIFY(pressKeys({"Return"})); // Study has the focus
            QTRY_VERIFY(window->findChild<QLabel*>("PicFlash")->isVisible());
            for (int card = 0; card < dueEachDay[day] + 2; ++card) {
                if (day == 3 && card == 0) {
                    photograph(QStringLiteral("question"));
                }
                QVERIFY(pressKeys({"space"}));
                QTRY_VERIFY(accessibleText("CardText").contains(QStringLiteral(" Again: again today.")));
                if (day == 3 && card == 0) {
                    photograph(QStringLiteral("grades"));
                }
                QVERIFY(pressKeys({"3"}));
            }
            QPointer<QMessageBox> done;
            QTRY_VERIFY((done = window->findChild<QMessageBox*>("FlashCardMessage")) != nullptr);
            QTRY_VERIFY(done->isActiveWindow());
            QVERIFY(pressKeys({"Return"}));
            QTRY_VERIFY(done == nullptr || !done->isVisible());
            // Without a window manager nobody hands the focus back from the closed box.
            window->activateWindow();
            QTRY_VERIFY(window->isActiveWindow());
            QVERIFY(pressKeys({"Escape"}));
            QTRY_COMPARE(FormFlashCard::current(), nullptr);
        }
        // Every card studied once on its first day, and again three days later where the week reached.
        int reviews = 0;
        records.reviews([&](const ReviewLogEntry&) { ++reviews; });
        QCOMPARE(reviews, 14 + 8);
        const auto schedules = records.cardSchedules();
        QCOMPARE(schedules.size(), std::size_t(14));
        const int firstDay = localDay(firstNoon);
        QCOMPARE(schedules.at(CardKey::of(builtInDeck().at(0))).dueDay, firstDay + 3 + 11);
        QCOMPARE(schedules.at(CardKey::of(builtInDeck().at(13))).dueDay, firstDay + 6 + 3);
    }

    // Pressed on the title bar and dragged by the X server's pointer, on a bare display and under a
    // window manager: the window asks neither to move it, so it stays.
    void dragLeavesTheWindowInPlace() {
        QTemporaryDir folder;
        KeptRecords records(folder.path().toStdString());
        FormFlashCard::Open(records);
        FormFlashCard* window = FormFlashCard::current();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const qreal ratio = window->devicePixelRatio();
        const QPoint before = window->pos();
        const QPoint grip = window->mapToGlobal(QPoint(150, 34));
        const QPoint step(100, 60);
        QVERIFY(pointer(QStringList{"mousemove"} + devicePoint(grip, ratio)));
        QTest::qWait(100); // each step reaches the program before the next is sent
        QVERIFY(pointer({"mousedown", "1"}));
        QTest::qWait(200);
        for (int part = 1; part <= 10; ++part) {
            QVERIFY(pointer(QStringList{"mousemove"} + devicePoint(grip + step * part / 10, ratio)));
            QTest::qWait(30);
        }
        QVERIFY(pointer({"mouseup", "1"}));
        QTest::qWait(300); // a move, if any, would follow the release
        QCOMPARE(window->pos(), before);
        photograph(QStringLiteral("dragged"));
        window->close();
        QTRY_COMPARE(FormFlashCard::current(), nullptr);
    }
};

QTEST_MAIN(DisplayFlashCardTest)
#include "DisplayFlashCardTest.moc"
