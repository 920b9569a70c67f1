// The main window's outline on a real X display: what lies behind the cut-away strip and corners
// shows through them, and a real click there reaches the window behind, not the main window.
#include "FormQn.h"
#include "MainWindowTestParts.h"
#include "RandomSource.h"

#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace {

const QColor backdropColour(0xFF, 0x00, 0xFF);

// A plain window of one colour over the whole screen, behind the main window; it counts the mouse
// presses it gets.
class Backdrop : public QWidget {
public:
    Backdrop() : QWidget(nullptr, Qt::FramelessWindowHint) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, backdropColour);
        setPalette(colours);
        setAutoFillBackground(true);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

// Counts the mouse presses that reach the main window or any of its controls.
class PressCounter : public QObject {
public:
    explicit PressCounter(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PressCounter() override { qApp->removeEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget != nullptr && widget->window() == &window_) {
            ++presses;
        }
        return false;
    }

private:
    const QWidget& window_;
};

QImage screenshot() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// A real click of the X server's pointer, which goes wherever the server sends it.
bool xClick(QPoint screenPoint) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(screenPoint.x()),
                              QString::number(screenPoint.y()), QStringLiteral("click"),
                              QStringLiteral("1")}) == 0;
}

} // namespace

class DisplayOutlineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutAwayPartsShowWhatLiesBehind_data();
    void cutAwayPartsShowWhatLiesBehind();
    void clicksOnCutAwayPartsReachTheWindowBehind_data();
    void clicksOnCutAwayPartsReachTheWindowBehind();

private:
    // Window pixels of the 798 x 593 main window, each cut away or not.
    static void addPoints();

    std::unique_ptr<Backdrop> backdrop_;
    MainWindowTestParts parts_;
    SystemRandomSource random_;
    std::unique_ptr<FormQn> form_;
    QImage shot_;
};

void DisplayOutlineTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "needs a real X display");
    backdrop_ = std::make_unique<Backdrop>();
    backdrop_->show();
    QVERIFY(QTest::qWaitForWindowExposed(backdrop_.get()));
    form_ = std::make_unique<FormQn>(parts_.over(random_));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->frameGeometry().size(), QSize(798, 593));
    // Drawn once the middle of the window no longer shows the backdrop.
    const QPoint middle = form_->geometry().center();
    QTRY_VERIFY((shot_ = screenshot()).pixelColor(middle) != backdropColour);
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot_.save(QDir(folder).filePath(QStringLiteral("main-window-outline.png")));
    }
}

void DisplayOutlineTest::cleanupTestCase() {
    form_.reset();
    backdrop_.reset();
}

void DisplayOutlineTest::addPoints() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("cutAway");
    QTest::addRow("top strip, middle") << QPoint(400, 10) << true;
    QTest::addRow("top strip, last row") << QPoint(400, 21) << true;
    QTest::addRow("left strip") << QPoint(4, 300) << true;
    QTest::addRow("right strip") << QPoint(796, 300) << true;
    QTest::addRow("top-left corner") << QPoint(6, 23) << true;
    QTest::addRow("top-right corner") << QPoint(794, 23) << true;
    QTest::addRow("bottom-left corner") << QPoint(6, 591) << true;
    QTest::addRow("bottom-right corner") << QPoint(794, 591) << true;
    QTest::addRow("first row of the outline") << QPoint(400, 22) << false;
    QTest::addRow("first column of the outline") << QPoint(5, 300) << false;
    QTest::addRow("last column of the outline") << QPoint(795, 300) << false;
    QTest::addRow("last row of the outline") << QPoint(400, 592) << false;
}

void DisplayOutlineTest::cutAwayPartsShowWhatLiesBehind_data() {
    addPoints();
}

void DisplayOutlineTest::cutAwayPartsShowWhatLiesBehind() {
    QFETCH(QPoint, point);
    QFETCH(bool, cutAway);
    const QColor shown = shot_.pixelColor(form_->frameGeometry().topLeft() + point);
    QCOMPARE(shown == backdropColour, cutAway);
}

void DisplayOutlineTest::clicksOnCutAwayPartsReachTheWindowBehind_data() {
    addPoints();
}

void DisplayOutlineTest::clicksOnCutAwayPartsReachTheWindowBehind() {
    QFETCH(QPoint, point);
    QFETCH(bool, cutAway);
    const PressCounter formPresses(*form_);
    const int backdropPressesBefore = backdrop_->presses;

    QVERIFY(xClick(form_->frameGeometry().topLeft() + point));

    if (cutAway) {
        QTRY_COMPARE(backdrop_->presses, backdropPressesBefore + 1);
        QCOMPARE(formPresses.presses, 0);
    } else {
        QTRY_VERIFY(formPresses.presses > 0);
        QCOMPARE(backdrop_->presses, backdropPressesBefore);
    }
}

QTEST_MAIN(DisplayOutlineTest)
#include "DisplayOutlineTest.moc"
