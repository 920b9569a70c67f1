// The start-up window: its picture and size, the guard in its load step, the hand-over to the main
// window when its timer fires, and leaving through the closing window.
#include "FormEndScreen.h"
#include "FormQn.h"
#include "FormQnTesting.h"
#include "FormSplash.h"
#include "InstanceGuard.h"
#include "MainWindowHarness.h"
#include "MainWindowTestParts.h"
#include "RecordsNoticeBox.h"
#include "ScriptedRandom.h"
#include "StartEndTesting.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

using namespace StartEndTesting;

namespace {

QImage asImage(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

QTimer* timerOf(const QWidget& window) {
    return window.findChild<QTimer*>(QStringLiteral("TimerSplashScreen"));
}

QList<QWidget*> mainWindows() {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormQn*>(window) != nullptr) {
            found.append(window);
        }
    }
    return found;
}

// Notes whether the splash window was still on screen when the main window first showed.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(const QWidget& splash) : splash_(splash) { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    bool mainWindowShown = false;
    bool splashVisibleThen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<FormQn*>(watched) != nullptr && !mainWindowShown) {
            mainWindowShown = true;
            splashVisibleThen = splash_.isVisible();
        }
        return false;
    }

private:
    const QWidget& splash_;
};

} // namespace

class StartEndSplashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void laidOutAsAFramelessPicture();
    void loadStartsTheTimerAndCreatesNothingElse();
    void refusedCopyShowsOnlyTheMessage();
    void workAheadIsDoneOnceWhileTheSplashShows();
    void noWorkAheadAfterTheHandOver();
    void timerHandsOverToTheMainWindow();
    void handOverUsesTheProgramsMainWindowWithItsRecords();
    void recordsNoticeShowsOnceTheEventLoopRuns();
    void leavingShowsTheClosingWindowWhichEnds();
    void userCannotDismissOrSkipIt();

private:
    // Makes the main window at the hand-over over `parts`, as the program does over its own.
    FormSplash::MainWindowMaker mainWindowOver(MainWindowTestParts& parts) {
        return [this, &parts] { return std::make_unique<FormQn>(parts.over(random_)); };
    }

    // This test process is the running copy.
    const std::string guardName_ = uniqueGuardName();
    const InstanceGuard guard_{guardName_};
    MainWindowTestParts parts_;
    ScriptedRandom random_{{0.1f, 0.9f}};
};

// The offscreen platform cannot shape the main window; the display tests look at its outline.
void StartEndSplashTest::initTestCase() {
    FormQnTesting::quietMaskWarnings();
}

void StartEndSplashTest::laidOutAsAFramelessPicture() {
    FormSplash splash(guard_, mainWindowOver(parts_), [] {});
    QCOMPARE(splash.objectName(), QStringLiteral("formSplash"));
    QCOMPARE(splash.size(), QSize(391, 247));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::Tool);

    auto* image = splash.findChild<QLabel*>(QStringLiteral("ImageSplash"));
    QVERIFY(image != nullptr);
    QCOMPARE(image->geometry(), QRect(-8, -8, 400, 256));
    const QPixmap picture(QStringLiteral(":/pictures/splash.gif"));
    QCOMPARE(picture.size(), QSize(400, 256));
    QCOMPARE(asImage(image->pixmap()), asImage(picture));
    // The client area shows the picture from its ninth column and row on.
    QCOMPARE(asImage(splash.grab()), asImage(picture).copy(8, 8, 391, 247));
}

void StartEndSplashTest::loadStartsTheTimerAndCreatesNothingElse() {
    EndCounter ending;
    MainWindowTestParts program;
    FormSplash splash(guard_, mainWindowOver(program), ending.seam());
    QVERIFY(!timerOf(splash)->isActive());
    SeenMessage seen;
    answerNextMessage(&seen, 0);

    QVERIFY(splash.Form_Load());
    QCoreApplication::processEvents();

    QVERIFY(!seen.shown);
    QVERIFY(timerOf(splash)->isActive());
    QCOMPARE(timerOf(splash)->interval(), 2000);
    QVERIFY(timerOf(splash)->isSingleShot());
    QCOMPARE(timerOf(splash)->timerType(), Qt::PreciseTimer);
    // No part of the quiz exists before the timer fires.
    QVERIFY(splash.mainWindow() == nullptr);
    QVERIFY(mainWindows().isEmpty());
    QCOMPARE(program.bank.cell(1, 1, 0, FieldQuestion), "");
    QCOMPARE(ending.ends, 0);

    // The timer is wired to the hand-over: run it at once instead of in two seconds.
    timerOf(splash)->setInterval(0);
    QTRY_VERIFY(splash.mainWindow() != nullptr);
    QCOMPARE(program.bank.cell(1, 1, 0, FieldQuestion), "992*810");
    QVERIFY(!timerOf(splash)->isActive());
}

void StartEndSplashTest::refusedCopyShowsOnlyTheMessage() {
    const InstanceGuard secondCopy(guardName_);
    QVERIFY(secondCopy.anotherCopyRunning());
    EndCounter ending;
    FormSplash splash(secondCopy, mainWindowOver(parts_), ending.seam());
    SeenMessage seen;
    answerNextMessage(&seen);

    QVERIFY(!splash.Form_Load());

    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("One instance of Quor-vex 4.0 is already open."));
    QCOMPARE(seen.title, QStringLiteral("Quor-vex 4.0"));
    QCOMPARE(ending.ends, 1);
    // The timer never ran, so no main window can show behind the message.
    QVERIFY(!timerOf(splash)->isActive());
    QVERIFY(!splash.isVisible());
    QVERIFY(mainWindows().isEmpty());
}

void StartEndSplashTest::workAheadIsDoneOnceWhileTheSplashShows() {
    EndCounter ending;
    FormSplash splash(guard_, mainWindowOver(parts_), ending.seam());
    int done = 0;
    splash.setWorkAhead([&done] { ++done; });
    QVERIFY(splash.Form_Load());
    QCoreApplication::processEvents();
    QCOMPARE(done, 0); // not before the splash's picture is on screen

    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTRY_COMPARE(done, 1);
    splash.repaint();
    QCoreApplication::processEvents();

    QCOMPARE(done, 1);
    QVERIFY(timerOf(splash)->isActive());
    // What is done ahead is no part of the quiz: the main window is made only when the timer fires.
    QVERIFY(splash.mainWindow() == nullptr);
    QVERIFY(mainWindows().isEmpty());
    QCOMPARE(ending.ends, 0);
}

void StartEndSplashTest::noWorkAheadAfterTheHandOver() {
    EndCounter ending;
    FormSplash splash(guard_, mainWindowOver(parts_), ending.seam());
    int done = 0;
    splash.setWorkAhead([&done] { ++done; });
    QVERIFY(splash.Form_Load());
    splash.show();

    splash.TimerSplashScreen_Timer();
    QVERIFY(QTest::qWaitForWindowExposed(splash.mainWindow()));
    QCoreApplication::processEvents();

    QCOMPARE(done, 0);
}

void StartEndSplashTest::timerHandsOverToTheMainWindow() {
    EndCounter ending;
    FormSplash splash(guard_, mainWindowOver(parts_), ending.seam());
    QVERIFY(splash.Form_Load());
    splash.show();
    const ShowWatcher watcher(splash);

    splash.TimerSplashScreen_Timer();

    QVERIFY(!timerOf(splash)->isActive());
    QCOMPARE(mainWindows().size(), 1);
    QVERIFY(splash.mainWindow() != nullptr);
    QCOMPARE(mainWindows().first(), splash.mainWindow());
    QVERIFY(splash.mainWindow()->isVisible());
    QVERIFY(splash.mainWindow()->parentWidget() == nullptr);
    // Hidden after the main window showed, so that a window of the program was on screen throughout.
    QVERIFY(watcher.mainWindowShown);
    QVERIFY(watcher.splashVisibleThen);
    QVERIFY(splash.isHidden());
    // Never shown again, so it holds no picture for the rest of the run, once the main window has been
    // painted.
    QTRY_VERIFY(splash.findChild<QLabel*>(QStringLiteral("ImageSplash"))->pixmap().isNull());
    QTRY_VERIFY(!splash.testAttribute(Qt::WA_WState_Created));
    QCOMPARE(ending.ends, 0);
}

// The program hands the player's records to the main window it makes at the hand-over.
void StartEndSplashTest::handOverUsesTheProgramsMainWindowWithItsRecords() {
    EndCounter ending;
    MainWindowTestParts program;
    SessionRecords& records = program.records;
    records.recordRun({1, 1, 10, 1, 0, 0, 1, "2026-03-14"});
    int made = 0;
    FormSplash splash(
        guard_,
        [this, &program, &made] {
            ++made;
            return std::make_unique<FormQn>(program.over(random_));
        },
        ending.seam());
    QVERIFY(splash.Form_Load());
    splash.show();

    splash.TimerSplashScreen_Timer();

    QCOMPARE(made, 1);
    QVERIFY(splash.mainWindow()->isVisible());
    QCOMPARE(&splash.mainWindow()->records(), &records);
    QCOMPARE(splash.mainWindow()->records().bestRuns().size(), std::size_t{1});
}

// The notice waits for the event loop: it never opens inside the change that caused it.
void StartEndSplashTest::recordsNoticeShowsOnceTheEventLoopRuns() {
    MainWindowHarness window;
    FormQn& form = window.form;
    QStringList shown;
    form.setMessageHook([&shown](const QString& text, MessageButtons buttons) {
        shown << text;
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
    });
    form.show();
    showRecordsNotice(form, "Quor-vex could not save your progress to \"/x\" (the disk is full).");
    QVERIFY(shown.isEmpty());
    QTRY_COMPARE(shown, QStringList{"Quor-vex could not save your progress to \"/x\" (the disk is full)."});
}

void StartEndSplashTest::leavingShowsTheClosingWindowWhichEnds() {
    EndCounter ending;
    FormSplash splash(guard_, mainWindowOver(parts_), ending.seam());
    QVERIFY(splash.Form_Load());
    splash.show();
    splash.TimerSplashScreen_Timer();
    FormQn* form = splash.mainWindow();
    form->setMessageHook([](const QString&, MessageButtons) { return MessageResult::Yes; });

    form->ButtonExit_Click();

    QVERIFY(!form->isVisible());
    FormEndScreen* closing = splash.endScreen();
    QVERIFY(closing != nullptr);
    QVERIFY(closing->isVisible());
    QVERIFY(closing->parentWidget() == nullptr);
    const QRect screen = closing->screen()->availableGeometry();
    QVERIFY2((closing->geometry().center() - screen.center()).manhattanLength() <= 1,
             qPrintable(QStringLiteral("closing window at %1,%2").arg(closing->x()).arg(closing->y())));
    auto* closingTimer = closing->findChild<QTimer*>(QStringLiteral("TimerendScreen"));
    QVERIFY(closingTimer->isActive());
    QCOMPARE(ending.ends, 0);

    closing->TimerendScreen_Timer();
    QCOMPARE(ending.ends, 1);
}

void StartEndSplashTest::userCannotDismissOrSkipIt() {
    EndCounter ending;
    FormSplash splash(guard_, mainWindowOver(parts_), ending.seam());
    QVERIFY(splash.Form_Load());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, {}, splash.rect().center());
    QTest::keyClick(splash.windowHandle(), Qt::Key_Escape);
    QVERIFY(!splash.close());
    QCoreApplication::processEvents();

    QVERIFY(splash.isVisible());
    QVERIFY(timerOf(splash)->isActive());
    QVERIFY(splash.mainWindow() == nullptr);
    QCOMPARE(ending.ends, 0);
}

QTEST_MAIN(StartEndSplashTest)
#include "StartEndSplashTest.moc"
