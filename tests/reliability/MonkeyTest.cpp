// A seeded monkey on the real main window: after every one of its events the game's invariants must
// hold. A failure names its seed and event; QUORVEX_MONKEY_SEED=<seed> replays that seed alone,
// QUORVEX_MONKEY_EVENTS=<count> sets the events a seed gets, and QUORVEX_MONKEY_TRACE=1 (with
// -maxwarnings 0) prints every event, which finds the event of a crash.
#include "Monkey.h"
#include "MainWindowHarness.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

constexpr int defaultEvents = 5000;
constexpr std::uint32_t defaultSeeds[] = {1, 2, 3, 4, 5, 6};
constexpr std::size_t eventsShownOnFailure = 25;

int eventsPerSeed() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("QUORVEX_MONKEY_EVENTS", &ok);
    return ok && events > 0 ? events : defaultEvents;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void invariantsHoldAfterEveryEvent_data();
    void invariantsHoldAfterEveryEvent();
    void windowClosedWhileMinimisedLeavesTheMinuteToTheRestore_data();
    void windowClosedWhileMinimisedLeavesTheMinuteToTheRestore();
};

void MonkeyTest::initTestCase() {
    // The offscreen platform cannot cut, raise nor size-hint windows, and says so each time; thousands
    // of times here.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QStringLiteral("does not support setting window masks")) &&
                !message.contains(QStringLiteral("does not support propagateSizeHints")) &&
                !message.contains(QStringLiteral("does not support raise()"))) {
                previous(type, context, message);
            }
        });
}

void MonkeyTest::invariantsHoldAfterEveryEvent_data() {
    QTest::addColumn<std::uint32_t>("seed");
    bool replay = false;
    const auto seed =
        static_cast<std::uint32_t>(qEnvironmentVariableIntValue("QUORVEX_MONKEY_SEED", &replay));
    if (replay) {
        QTest::addRow("seed %u", seed) << seed;
        return;
    }
    for (const std::uint32_t fixed : defaultSeeds) {
        QTest::addRow("seed %u", fixed) << fixed;
    }
}

void MonkeyTest::invariantsHoldAfterEveryEvent() {
    QFETCH(std::uint32_t, seed);
    const int events = eventsPerSeed();
    const bool trace = qEnvironmentVariableIsSet("QUORVEX_MONKEY_TRACE");
    // Said first, so that a crash, which ends the output at once, still names its seed.
    qInfo("seed %u: %d events", seed, events);
    Monkey monkey(seed);
    std::deque<QString> recent;
    for (int event = 1; event <= events; ++event) {
        recent.push_back(QStringLiteral("%1: ").arg(event) + monkey.step());
        if (trace) {
            qInfo("%s", qPrintable(recent.back()));
        }
        if (recent.size() > eventsShownOnFailure) {
            recent.pop_front();
        }
        const QStringList faults = monkey.faults();
        if (!faults.isEmpty()) {
            for (const QString& line : recent) {
                qInfo("%s", qPrintable(line));
            }
            QFAIL(qPrintable(
                QStringLiteral(
                    "seed %1, event %2: %3\nreplay: QT_QPA_PLATFORM=offscreen QUORVEX_MONKEY_SEED=%1 "
                    "QUORVEX_MONKEY_EVENTS=%2 %4")
                    .arg(seed)
                    .arg(event)
                    .arg(faults.join(QStringLiteral("; ")), QCoreApplication::applicationFilePath())));
        }
    }
}

void MonkeyTest::windowClosedWhileMinimisedLeavesTheMinuteToTheRestore_data() {
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<QString>("window");
    QTest::addRow("Help") << "Label3"
                          << "FormHelp";
    QTest::addRow("High Scores") << "LabelHighScores"
                                 << "FormHighScores";
}

// Found by the monkey: Help or High Scores, opened in a run and closed while the main window was
// minimised, set the minute running behind the user's back.
void MonkeyTest::windowClosedWhileMinimisedLeavesTheMinuteToTheRestore() {
    QFETCH(QString, hotSpot);
    QFETCH(QString, window);
    SeededRandom random(1);
    MainWindowHarness driver(random);
    FormQn& form = driver.form;
    form.setMessageHook([](const QString&, MessageButtons) { return MessageResult::Ok; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* timer = driver.control<QTimer>("Timer1");
    driver.clickNode("m1");
    driver.click("pictureStart");
    QVERIFY(timer->isActive());
    driver.click(hotSpot);
    auto* dialog = driver.control<QDialog>(window);
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QVERIFY(!timer->isActive());

    form.showMinimized();
    dialog->reject();
    QVERIFY(!timer->isActive());
    QCOMPARE(form.Tag(), QStringLiteral("Minimized"));
    form.showNormal();
    QVERIFY(timer->isActive());
    QCOMPARE(form.Tag(), QString());
}

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
