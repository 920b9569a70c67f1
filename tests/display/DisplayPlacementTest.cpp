// Where Help, High Scores and the message boxes open on a real X display, with or without a window
// manager: over the middle of the window they belong to. The main window draws its own frame, so Qt
// finds no system frame to measure before a dialog's first showing and places it by a guess.
#include "FormHighScores.h"
#include "FormPrintPoster.h"
#include "FormProgress.h"
#include "FormQn.h"
#include "MainWindowTestParts.h"
#include "RandomSource.h"
#include "SideWindow.h"

#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

namespace {

enum class Opened { Help, HelpAgain, HighScores, ExitQuestion, ClearQuestion, Progress, PosterMessage };

// Where the X server has `window`'s own area, in device pixels: what the user sees, whatever Qt's
// record of it says.
QRect onScreen(const QWidget* window) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!info.waitForFinished(5000)) {
        return {};
    }
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto value = [&text](const char* label) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return line.match(text).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

QString describe(const QRect& window, const QRect& owner) {
    return QStringLiteral("%1,%2 %3x%4 has its middle at %5,%6, its owner's at %7,%8")
        .arg(window.x())
        .arg(window.y())
        .arg(window.width())
        .arg(window.height())
        .arg(window.center().x())
        .arg(window.center().y())
        .arg(owner.center().x())
        .arg(owner.center().y());
}

// Once the window manager has placed it, `window`'s own area lies over the middle of `owner`'s, a
// pixel off at most; otherwise tells where it lies.
QString placementFault(const QWidget* window, const QWidget* owner) {
    const int slack = 2 * qCeil(window->devicePixelRatioF());
    const bool over = QTest::qWaitFor(
        [&] { return (onScreen(window).center() - onScreen(owner).center()).manhattanLength() <= slack; },
        3000);
    return over ? QString() : describe(onScreen(window), onScreen(owner));
}

void saveScreen(const QString& name) {
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    const QString ratio = QString::number(QGuiApplication::primaryScreen()->devicePixelRatio());
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/placement-%2-%3x.png").arg(folder, name, ratio));
}

} // namespace

Q_DECLARE_METATYPE(Opened)

class DisplayPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOverTheMiddleOfItsOwner_data();
    void opensOverTheMiddleOfItsOwner();

private:
    // Checks the message box that `open` brings up, then answers it with Esc.
    void checkBox(const std::function<void()>& open, const QWidget* owner, const QString& name);

    MainWindowTestParts parts_;
    SystemRandomSource random_;
    FormQn form_{parts_.over(random_)};
};

void DisplayPlacementTest::initTestCase() {
    form_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form_));
}

void DisplayPlacementTest::opensOverTheMiddleOfItsOwner_data() {
    QTest::addColumn<Opened>("opened");
    QTest::addRow("Help") << Opened::Help;
    // Its frame is known now: Qt's guess no longer comes into it.
    QTest::addRow("Help again") << Opened::HelpAgain;
    QTest::addRow("High Scores") << Opened::HighScores;
    QTest::addRow("exit question") << Opened::ExitQuestion;
    QTest::addRow("clear question") << Opened::ClearQuestion;
    QTest::addRow("Progress") << Opened::Progress;
    // A side window's message, over the side window.
    QTest::addRow("poster message") << Opened::PosterMessage;
}

void DisplayPlacementTest::opensOverTheMiddleOfItsOwner() {
    QFETCH(Opened, opened);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    if (opened == Opened::ExitQuestion) {
        checkBox([this] { form_.ButtonExit_Click(); }, &form_, name);
        QVERIFY(form_.isVisible());
        return;
    }
    if (opened == Opened::Progress) {
        FormProgress* progress = openProgress(parts_.records, &form_, {});
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        const QString fault = placementFault(progress, &form_);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        progress->reject();
        return;
    }
    if (opened == Opened::PosterMessage) {
        FormPrintPoster::Open();
        QPointer<FormPrintPoster> poster = FormPrintPoster::current();
        QVERIFY(poster != nullptr && QTest::qWaitForWindowExposed(poster));
        SideWindow::message(poster, QStringLiteral("PlacedMessage"), QStringLiteral("Printed."),
                            QMessageBox::Ok);
        auto* box = poster->findChild<QMessageBox*>(QStringLiteral("PlacedMessage"));
        QVERIFY(box != nullptr && QTest::qWaitForWindowExposed(box));
        const QString fault = placementFault(box, poster);
        saveScreen(name);
        box->reject();
        poster->close();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    const bool help = opened == Opened::Help || opened == Opened::HelpAgain;
    if (help) {
        form_.Label3_Click();
    } else {
        form_.LabelHighScores_Click();
    }
    auto* window =
        form_.findChild<QDialog*>(help ? QStringLiteral("FormHelp") : QStringLiteral("FormHighScores"));
    QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
    const QString fault = placementFault(window, &form_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (opened == Opened::ClearQuestion) {
        auto* scores = qobject_cast<FormHighScores*>(window);
        checkBox([scores] { scores->ButtonClear_Click(); }, scores, name);
    } else {
        saveScreen(name);
    }
    window->reject();
}

void DisplayPlacementTest::checkBox(const std::function<void()>& open, const QWidget* owner,
                                    const QString& name) {
    bool seen = false;
    QString placement;
    QTimer::singleShot(0, this, [&] {
        QMessageBox* box = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr && box->isVisible();
        });
        if (!shown || !QTest::qWaitForWindowExposed(box)) {
            return;
        }
        seen = true;
        placement = placementFault(box, owner);
        saveScreen(name);
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    });
    open();
    QVERIFY(seen);
    QVERIFY2(placement.isEmpty(), qPrintable(placement));
}

QTEST_MAIN(DisplayPlacementTest)
#include "DisplayPlacementTest.moc"
