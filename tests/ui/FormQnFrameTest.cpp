// The main window as a window: leaving through the exit question, closing from outside, minimising and
// moving it by its caption bar.
#include "FormQnTesting.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>

#include <functional>
#include <utility>

using namespace FormQnTesting;

namespace {

// Passes every event of the application to a function, before its receiver sees it.
class EventCounter : public QObject {
public:
    explicit EventCounter(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        seen_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen_;
};

} // namespace

class FormQnFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void exitQuestionAnsweredNo_data();
    void exitQuestionAnsweredNo();
    void exitQuestionAnsweredYesHidesAndSignals();
    void closedFromOutsideLeavesOnlyThroughTheExitQuestion();
    void closeBoxAsDrawnAsksTheExitQuestion();
    void minimisePausesOnlyARunningCountdown_data();
    void minimisePausesOnlyARunningCountdown();
    void draggingTheCaptionBarMovesTheWindow();
    void noTimerWhenNoRunIsOn_data();
    void noTimerWhenNoRunIsOn();
};

void FormQnFrameTest::exitQuestionAnsweredNo_data() {
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<bool>("inRun");
    QTest::addRow("Exit, welcome page") << "ButtonExit" << false;
    QTest::addRow("close box, welcome page") << "LabelMainClose" << false;
    QTest::addRow("Exit, in a run") << "ButtonExit" << true;
    QTest::addRow("close box, in a run") << "LabelMainClose" << true;
    // The window manager's close (its button, Alt+F4, the task bar) asks as the close box does.
    QTest::addRow("closed from outside, welcome page") << "" << false;
    QTest::addRow("closed from outside, in a run") << "" << true;
}

void FormQnFrameTest::exitQuestionAnsweredNo() {
    QFETCH(QString, hotSpot);
    QFETCH(bool, inRun);
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    if (inRun) {
        h.startRun("m1");
        h.form.Timer1_Timer();
        QVERIFY(h.ticking());
    }
    const QString time = h.text("LabelTime");
    bool tickingWhileAsked = true;
    h.form.setMessageHook([&](const QString& text, MessageButtons buttons) {
        h.messages.push_back({text, buttons});
        tickingWhileAsked = h.ticking();
        return MessageResult::No;
    });
    if (hotSpot.isEmpty()) {
        QVERIFY(!h.form.close());
    } else {
        h.click(hotSpot);
    }
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to Exit the Game?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::YesNo);
    QVERIFY(!tickingWhileAsked);
    QCOMPARE(h.ticking(), inRun);
    QCOMPARE(h.text("LabelTime"), time);
    QVERIFY(h.form.isVisible());
    QCOMPARE(leaving.count(), 0);
}

void FormQnFrameTest::exitQuestionAnsweredYesHidesAndSignals() {
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    h.startRun("m1");
    h.answers = {MessageResult::Yes};
    h.click("ButtonExit");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QVERIFY(!h.form.isVisible());
    QCOMPARE(leaving.count(), 1);
    QVERIFY(!h.ticking());
    // Hidden, not destroyed: the run's state is still there.
    QVERIFY(!h.control("FrameStart")->isVisible());
    QCOMPARE(int(h.state().position), 0);
}

// A close asked for while the exit question is open asks nothing more and closes nothing; once the
// user has said Yes, the window may close.
void FormQnFrameTest::closedFromOutsideLeavesOnlyThroughTheExitQuestion() {
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    h.startRun("m1");
    bool closeWhileAsked = true;
    bool closedWhileAsked = false;
    h.answers = {MessageResult::No, MessageResult::Yes};
    h.form.setMessageHook([&](const QString& text, MessageButtons buttons) {
        h.messages.push_back({text, buttons});
        if (std::exchange(closeWhileAsked, false)) {
            closedWhileAsked = h.form.close();
        }
        const MessageResult answer = h.answers.front();
        h.answers.pop_front();
        return answer;
    });
    h.click("LabelMainClose");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QVERIFY(!closedWhileAsked);
    QVERIFY(h.form.isVisible());
    QVERIFY(h.ticking());

    QVERIFY(!h.form.close());
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(h.messages[1].text, QStringLiteral("Do you really want to Exit the Game?"));
    QVERIFY(!h.form.isVisible());
    QCOMPARE(leaving.count(), 1);
    QVERIFY(h.form.close());
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(leaving.count(), 1);
}

// The skin draws its close and minimise boxes under their hot spots, wholly inside the outline: no
// corner or strip cuts them. A click on the middle of the close box reaches the close hot spot.
void FormQnFrameTest::closeBoxAsDrawnAsksTheExitQuestion() {
    Harness h;
    const QRegion outline = roundedOutlineRegion(h.form.width(), h.form.height());
    for (const char* box : {"LabelMainClose", "LabelMainMinimize"}) {
        const QRect spot = h.control(box)->geometry();
        QCOMPARE(outline.intersected(spot), QRegion(spot));
    }
    const QPoint drawnBox = h.control("LabelMainClose")->geometry().center();
    QCOMPARE(h.form.childAt(drawnBox), h.control("LabelMainClose"));
    h.answers = {MessageResult::No};
    h.clickAt(drawnBox);
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to Exit the Game?"));
}

void FormQnFrameTest::minimisePausesOnlyARunningCountdown_data() {
    QTest::addColumn<bool>("inRun");
    QTest::addRow("in a run") << true;
    QTest::addRow("welcome page") << false;
}

void FormQnFrameTest::minimisePausesOnlyARunningCountdown() {
    QFETCH(bool, inRun);
    Harness h;
    if (inRun) {
        h.startRun("m1");
        h.form.Timer1_Timer();
    }
    const QString time = h.text("LabelTime");
    h.click("LabelMainMinimize");
    QVERIFY(h.form.isMinimized());
    QVERIFY(!h.ticking());
    QCOMPARE(h.form.Tag(), inRun ? QStringLiteral("Minimized") : QString());
    h.form.showNormal();
    QVERIFY(!h.form.isMinimized());
    QCOMPARE(h.form.Tag(), QString());
    QCOMPARE(h.ticking(), inRun);
    QCOMPARE(h.text("LabelTime"), time);
}

void FormQnFrameTest::draggingTheCaptionBarMovesTheWindow() {
    Harness h;
    const QPoint before = h.form.pos();
    const QPoint grip(400, 30);
    QVERIFY(h.form.childAt(grip) == nullptr);
    QTest::mousePress(h.form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(h.form.windowHandle(), grip + QPoint(40, 25));
    // The window has followed the pointer, which lies over the same spot of it again.
    QTest::mouseRelease(h.form.windowHandle(), Qt::LeftButton, {}, grip);
    QTRY_COMPARE(h.form.pos(), before + QPoint(40, 25));
}

void FormQnFrameTest::noTimerWhenNoRunIsOn_data() {
    QTest::addColumn<QString>("end");
    for (const char* end : {"welcome page", "results", "quit", "time up", "Help closed after the run",
                            "minimised and restored after the run"}) {
        QTest::addRow("%s", end) << QString::fromLatin1(end);
    }
}

// Nothing wakes the program between runs: no timer of the window is left registered.
void FormQnFrameTest::noTimerWhenNoRunIsOn() {
    QFETCH(QString, end);
    Harness h;
    h.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    if (end != QStringLiteral("welcome page")) {
        // Selected without a mouse press on the tree, whose press arms a timer of its own for half a
        // second.
        h.form.TreeViewModules_NodeClick(h.node("m1"));
        h.click("pictureStart");
        h.form.Timer1_Timer();
        if (end == QStringLiteral("quit")) {
            h.answers = {MessageResult::Ok};
            h.click("ButtonQuit");
        } else if (end == QStringLiteral("time up")) {
            for (int tick = 0; tick < 60; ++tick) {
                h.form.Timer1_Timer();
            }
        } else {
            h.answerInTurn(QStringLiteral("rw"));
        }
        QVERIFY(h.control("FrameEnd")->isVisible());
    }
    if (end.startsWith(QStringLiteral("Help"))) {
        h.click("Label3");
        auto* help = h.form.findChild<QDialog*>("FormHelp");
        QVERIFY(help != nullptr && help->isVisible());
        help->reject();
    } else if (end.startsWith(QStringLiteral("minimised"))) {
        h.form.showMinimized();
        QCoreApplication::processEvents();
        h.form.showNormal();
    }
    int timerEvents = 0;
    const auto counter = [&](QObject* watched, QEvent* event) {
        const bool ours = watched == &h.form || h.form.isAncestorOf(qobject_cast<QWidget*>(watched)) ||
                          watched->parent() == &h.form;
        timerEvents += event->type() == QEvent::Timer && ours ? 1 : 0;
    };
    EventCounter spy(counter);
    qApp->installEventFilter(&spy);
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&spy);
    QCOMPARE(timerEvents, 0);
    QVERIFY(!h.ticking());
    QList<QObject*> objects = h.form.findChildren<QObject*>();
    objects << &h.form;
    for (QObject* object : objects) {
        QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty(),
                 qPrintable(object->objectName() + QStringLiteral(" ") + object->metaObject()->className()));
    }
}

QTEST_MAIN(FormQnFrameTest)
#include "FormQnFrameTest.moc"
