// The closing window: its picture and size, the timer that ends the process through the window's
// seam, and a user who cannot dismiss or operate it.
#include "FormEndScreen.h"
#include "InstanceGuard.h"
#include "StartEndTesting.h"

#include <QScreen>
#include <QtTest>

using namespace StartEndTesting;

namespace {

// Both pictures are converted to the same 32-bit format, so QCOMPARE compares their pixels rather
// than the formats the pixmaps happen to hold.
QImage asImage(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// Finds the window's timer by its object name; the result is null if no child has that name.
QTimer* timerOf(const QWidget& window) {
    return window.findChild<QTimer*>(QStringLiteral("TimerendScreen"));
}

} // namespace

class StartEndScreenTest : public QObject {
    Q_OBJECT

private slots:
    void laidOutAsAFramelessPicture();
    void loadStartsTheTimerThatEndsTheProcess();
    void timerEndsTheProcessOnce();
    void userCannotDismissOrOperateIt_data();
    void userCannotDismissOrOperateIt();
    void refusedCopyEndsWithoutShowingIt();

private:
    // This test process is the running copy.
    const std::string guardName_ = uniqueGuardName();
    // Declared after guardName_, and members are initialised in declaration order, so the name
    // exists before the guard is built. The guard holds the name for the whole test, so every
    // window built from it passes. refusedCopyEndsWithoutShowingIt makes its own second guard for
    // the refused case.
    const InstanceGuard guard_{guardName_};
};

void StartEndScreenTest::laidOutAsAFramelessPicture() {
    // The ending function does nothing here, since this test only looks at the layout.
    FormEndScreen window(guard_, [] {});
    QCOMPARE(window.objectName(), QStringLiteral("FormEndScreen"));
    // The window is one pixel taller than its picture: 455 rows against 454.
    QCOMPARE(window.size(), QSize(393, 455));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.windowType(), Qt::SplashScreen);

    const QPixmap picture(QStringLiteral(":/pictures/endscreen.bmp"));
    QCOMPARE(picture.size(), QSize(393, 454));
    const QImage shown = asImage(window.grab());
    // The picture from the top-left corner; the one row below it is the window's background.
    QCOMPARE(shown.copy(0, 0, 393, 454), asImage(picture));
    // Row 454 is the one just below the picture; x 200 is a point along it.
    QCOMPARE(shown.pixelColor(200, 454), window.palette().color(QPalette::Window));
}

void StartEndScreenTest::loadStartsTheTimerThatEndsTheProcess() {
    EndCounter ending;
    FormEndScreen window(guard_, ending.seam());
    QTimer* timer = timerOf(window);
    QVERIFY(timer != nullptr);
    QVERIFY(!timer->isActive());

    SeenMessage seen;
    // A message is answered if one appears; a passing guard must show none.
    answerNextMessage(&seen, 0);
    QVERIFY(window.Form_Load());
    QCoreApplication::processEvents();

    QVERIFY(!seen.shown);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    QCOMPARE(ending.ends, 0);
    // The timer is wired to the ending: run it at once instead of in two seconds.
    timer->setInterval(0);
    // QTRY_COMPARE keeps processing events until the timer, now set to zero, has fired and called
    // the ending.
    QTRY_COMPARE(ending.ends, 1);
    QVERIFY(!timer->isActive());
}

void StartEndScreenTest::timerEndsTheProcessOnce() {
    EndCounter ending;
    FormEndScreen window(guard_, ending.seam());
    QVERIFY(window.Form_Load());
    window.show();

    // The timer's handler is called directly, without waiting for the timer to fire.
    window.TimerendScreen_Timer();

    QCOMPARE(ending.ends, 1);
    // Stopped first, so that it cannot fire again.
    QVERIFY(!timerOf(window)->isActive());
}

void StartEndScreenTest::userCannotDismissOrOperateIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("closeRequest");
    // In every row, a key of 0 means no key is pressed, NoButton means no click, and closeRequest
    // makes the test call close() itself.
    QTest::addRow("left click") << 0 << Qt::KeyboardModifiers{} << Qt::LeftButton << false << false;
    QTest::addRow("right click") << 0 << Qt::KeyboardModifiers{} << Qt::RightButton << false << false;
    QTest::addRow("double click") << 0 << Qt::KeyboardModifiers{} << Qt::LeftButton << true << false;
    QTest::addRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers{} << Qt::NoButton << false
                            << false;
    QTest::addRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers{} << Qt::NoButton << false
                            << false;
    QTest::addRow("Alt+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers{Qt::AltModifier} << Qt::NoButton
                            << false << false;
    QTest::addRow("close request") << 0 << Qt::KeyboardModifiers{} << Qt::NoButton << false << true;
}

void StartEndScreenTest::userCannotDismissOrOperateIt() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(bool, closeRequest);
    EndCounter ending;
    FormEndScreen window(guard_, ending.seam());
    QVERIFY(window.Form_Load());
    window.show();
    // Waits until the window is exposed, so the mouse and key events reach a window that is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint middle = window.rect().center();
    if (button != Qt::NoButton) {
        if (doubleClick) {
            QTest::mouseDClick(window.windowHandle(), button, {}, middle);
        } else {
            QTest::mouseClick(window.windowHandle(), button, {}, middle);
        }
    }
    if (key != 0) {
        QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
    }
    if (closeRequest) {
        // close() returning false means the window refused the close event.
        QVERIFY(!window.close());
    }
    QCoreApplication::processEvents();

    // Whatever the input, the window stays visible, its timer keeps running and the ending has not
    // been called.
    QVERIFY(window.isVisible());
    QVERIFY(timerOf(window)->isActive());
    QCOMPARE(ending.ends, 0);
}

void StartEndScreenTest::refusedCopyEndsWithoutShowingIt() {
    // A second guard on the name that guard_ already holds, so it sees another copy running.
    const InstanceGuard secondCopy(guardName_);
    QVERIFY(secondCopy.anotherCopyRunning());
    EndCounter ending;
    FormEndScreen window(secondCopy, ending.seam());
    SeenMessage seen;
    answerNextMessage(&seen);

    // For a refused copy, Form_Load returns false. It shows the already-open message and calls the
    // ending once, and it neither shows the window nor starts the timer.
    QVERIFY(!window.Form_Load());

    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("One instance of Quor-vex 4.0 is already open."));
    QCOMPARE(ending.ends, 1);
    QVERIFY(!window.isVisible());
    QVERIFY(!timerOf(window)->isActive());
}

QTEST_MAIN(StartEndScreenTest)
#include "StartEndScreenTest.moc"
