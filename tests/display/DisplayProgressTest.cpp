// The progress window on a real X display at the scale the test runs at (1 or 2): shown over 200
// answers of 30 days, photographed for the eye, and driven by keys the X server sends.
#include "FormProgress.h"
#include "ProgressRecords.h"
#include "SessionRecords.h"

#include <QProcess>
#include <QTableWidget>
#include <QtTest>

namespace {

// Sends `keys` through the X server, as a keyboard does, to the window that has the input focus.
bool pressKeys(const QStringList& keys) {
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "50"} + keys) == 0;
}

} // namespace

class DisplayProgressTest : public QObject {
    Q_OBJECT

private slots:
    void showsThirtyDaysAndAnswersTheKeys() {
        SessionRecords records;
        ProgressRecords::addThirtyDays(records);
        FormProgress window(records, nullptr, ProgressRecords::lastDay);
        window.setPractise([](std::vector<std::int16_t>) {});
        window.move(20, 20);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.findChild<QTableWidget*>("TableProgress")->rowCount(), 15);

        const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
            // The table with the focus, so that its mark shows too.
            QVERIFY(pressKeys({"Tab"}));
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TableProgress"));
            QTest::qWait(100); // the repaint of the focus mark reaches the X server
            QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                       {"-window", "root", folder + "/progress-" + ratio + "x.png"}),
                     0);
            QVERIFY(pressKeys({"shift+Tab"}));
        }
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonClose"));
        QVERIFY(pressKeys({"Tab", "Tab"}));
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonPractise"));
        QVERIFY(pressKeys({"Escape"}));
        QTRY_VERIFY(!window.isVisible());
    }

    // Before the first answer: the chart's message, nothing to practise or export.
    void showsTheEmptyHistory() {
        SessionRecords records;
        FormProgress window(records);
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            QSKIP("no folder for screenshots");
        }
        QTest::qWait(100); // the last paint reaches the X server
        const QString ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                   {"-window", "root", folder + "/progress-empty-" + ratio + "x.png"}),
                 0);
    }
};

QTEST_MAIN(DisplayProgressTest)
#include "DisplayProgressTest.moc"
