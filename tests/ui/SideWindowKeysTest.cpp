// The side windows from the keyboard: Tab through the poster's buttons in reading order, a visible
// mark on the one with the focus, Space and Enter pressing it, and Esc closing the poster and the
// flash cards on either of their screens.
#include "SideWindowTesting.h"

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "SessionRecords.h"

using namespace SideWindowTesting;

namespace {

// The first screen's areas, in the order Tab must visit them. These names also serve as the row
// tags of areaWithTheFocusShowsAMark and as the names passed to control().
const QStringList firstScreenTabs{
    "LabelTextBox",         "LabelPercentage",       "LabelInverses",         "LabelCheatSheet",
    "LabelFirstScreenView", "LabelFirstScreenPrint", "LabelFirstScreenClose", "LabelClose"};
// The view screen's areas. While this screen is shown, Tab must never reach an area of the first
// screen.
const QStringList viewScreenTabs{"LabelSecondScreenPrint", "LabelSecondScreenClose",
                                 "LabelSecondScreenTopClose"};

// Returns "(none)" when nothing has the focus, so a failed comparison prints a readable value
// instead of dereferencing null.
QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName() : QStringLiteral("(none)");
}

// Events are processed after each key, so focus moves and repaints are done before the caller
// looks at them.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

// The window's pixels inside `area`, as the window paints them.
QImage paintedArea(QWidget* window, const QWidget* area) {
    // mapTo gives the area's top-left corner in window coordinates. The window is rendered within
    // that rectangle, so the result is the area as it appears inside the window.
    return window->grab(QRect(area->mapTo(window, QPoint()), area->size())).toImage();
}

// What pressing an area leads to. ViewScreenFramed is the view screen with SectionHighlight
// visible. PrintPreview means a print preview dialog was seen while the key was handled.
enum class Outcome { ViewScreen, ViewScreenFramed, FirstScreen, Closed, PrintPreview };
enum class SideWindowKind { Poster, PosterViewScreen, FlashCards, FlashCardsCardPage };

} // namespace

// Registered so that these types can be used as test data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(SideWindowKind)
Q_DECLARE_METATYPE(Qt::Key)

class SideWindowKeysTest : public QObject, public SideWindowFixture<FormPrintPoster> {
    Q_OBJECT

private slots:
    void cleanup();
    void tabGoesThroughTheScreensAreasInReadingOrder_data();
    void tabGoesThroughTheScreensAreasInReadingOrder();
    void areaWithTheFocusShowsAMark_data();
    void areaWithTheFocusShowsAMark();
    void spaceAndEnterPressTheAreaWithTheFocus_data();
    void spaceAndEnterPressTheAreaWithTheFocus();
    void escClosesTheWindow_data();
    void escClosesTheWindow();

private:
    // The poster, shown and active, on its view screen when `viewScreen` is set.
    FormPrintPoster* openActive(bool viewScreen);
};

void SideWindowKeysTest::cleanup() {
    closeAll();
    if (FormFlashCard* cards = FormFlashCard::current()) {
        cards->close();
    }
    processDeletions();
}

// If the poster never becomes active, this only warns and the test goes on; keys are sent to the
// window's handle directly, and the checks that follow decide the outcome.
FormPrintPoster* SideWindowKeysTest::openActive(bool viewScreen) {
    FormPrintPoster* window = open();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("the poster never became the active window");
    }
    if (viewScreen) {
        click(control("LabelFirstScreenView"));
    }
    return window;
}

void SideWindowKeysTest::tabGoesThroughTheScreensAreasInReadingOrder_data() {
    QTest::addColumn<bool>("viewScreen");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("first screen") << false << firstScreenTabs;
    QTest::addRow("view screen") << true << viewScreenTabs;
}

// The window opens, and turns to its view screen by the mouse, with no area marked; Tab goes round
// the areas of the screen shown and no other, from the first, Shift+Tab the other way.
void SideWindowKeysTest::tabGoesThroughTheScreensAreasInReadingOrder() {
    QFETCH(bool, viewScreen);
    QFETCH(QStringList, order);
    FormPrintPoster* window = openActive(viewScreen);
    QCOMPARE(focused(), QStringLiteral("FormPrintPoster"));
    QStringList forward;
    // Presses Tab one more time than there are areas, so the last press must wrap back to the
    // first. For the view screen: 4 presses, expecting Print, Close, TopClose, then Print again.
    for (qsizetype i = 0; i <= order.size(); ++i) {
        press(window, Qt::Key_Tab);
        forward << focused();
    }
    QCOMPARE(forward, order + QStringList{order.front()});
    // Starts from where the forward walk ended and prepends each Shift+Tab result. The list
    // matches forward only if Shift+Tab visits the areas in exact reverse. Example: from Print,
    // going back gives TopClose, Close, Print, which rebuilds Print, Close, TopClose, Print.
    QStringList backward{focused()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(window, Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focused());
    }
    QCOMPARE(backward, forward);
}

void SideWindowKeysTest::areaWithTheFocusShowsAMark_data() {
    QTest::addColumn<bool>("viewScreen");
    // Each row's tag is the area's name; the test reads it back with currentDataTag.
    for (const QString& name : firstScreenTabs) {
        QTest::addRow("%s", qPrintable(name)) << false;
    }
    for (const QString& name : viewScreenTabs) {
        QTest::addRow("%s", qPrintable(name)) << true;
    }
}

void SideWindowKeysTest::areaWithTheFocusShowsAMark() {
    QFETCH(bool, viewScreen);
    FormPrintPoster* window = openActive(viewScreen);
    QWidget* area = control(QTest::currentDataTag());
    const QStringList& screen = viewScreen ? viewScreenTabs : firstScreenTabs;
    // Picks the next area on the same screen, wrapping around with the modulo. For LabelClose, the
    // eighth of eight, (7 + 1) % 8 = 0 gives LabelTextBox. Focus goes there first, so that the
    // "without" picture shows the area unfocused.
    QWidget* other = control(screen.at((screen.indexOf(area->objectName()) + 1) % screen.size()));
    other->setFocus(Qt::TabFocusReason);
    const QImage without = paintedArea(window, area);
    area->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), area->objectName());
    QVERIFY(paintedArea(window, area) != without);
    other->setFocus(Qt::TabFocusReason);
    // Moving the focus away must give back exactly the unfocused pixels.
    QCOMPARE(paintedArea(window, area), without);
}

void SideWindowKeysTest::spaceAndEnterPressTheAreaWithTheFocus_data() {
    QTest::addColumn<bool>("viewScreen");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("focusAfter");
    // The row tag names the area that has the focus when the key is pressed. Space, Return and the
    // keypad's Enter are spread across the rows.
    QTest::addRow("LabelFirstScreenView")
        << false << Qt::Key_Space << Outcome::ViewScreen << "LabelSecondScreenPrint";
    QTest::addRow("LabelTextBox") << false << Qt::Key_Return << Outcome::ViewScreenFramed
                                  << "LabelSecondScreenPrint";
    QTest::addRow("LabelCheatSheet") << false << Qt::Key_Enter << Outcome::ViewScreenFramed
                                     << "LabelSecondScreenPrint";
    QTest::addRow("LabelSecondScreenClose")
        << true << Qt::Key_Space << Outcome::FirstScreen << "LabelFirstScreenView";
    QTest::addRow("LabelSecondScreenTopClose")
        << true << Qt::Key_Return << Outcome::FirstScreen << "LabelFirstScreenView";
    QTest::addRow("LabelFirstScreenPrint")
        << false << Qt::Key_Space << Outcome::PrintPreview << "LabelFirstScreenPrint";
    QTest::addRow("LabelSecondScreenPrint")
        << true << Qt::Key_Return << Outcome::PrintPreview << "LabelSecondScreenPrint";
    QTest::addRow("LabelFirstScreenClose") << false << Qt::Key_Return << Outcome::Closed << QString();
    QTest::addRow("LabelClose") << false << Qt::Key_Space << Outcome::Closed << QString();
}

void SideWindowKeysTest::spaceAndEnterPressTheAreaWithTheFocus() {
    QFETCH(bool, viewScreen);
    QFETCH(Qt::Key, key);
    QFETCH(Outcome, outcome);
    QFETCH(QString, focusAfter);
    // A QPointer, so that the rows where the window closes leave no dangling pointer.
    QPointer<FormPrintPoster> window = openActive(viewScreen);
    control(QTest::currentDataTag())->setFocus(Qt::TabFocusReason);
    ModalDialogCatcher dialogs;
    press(window, key);

    QCOMPARE(dialogs.seen(),
             outcome == Outcome::PrintPreview ? QStringLiteral("QPrintPreviewDialog") : QString());
    if (outcome == Outcome::Closed) {
        QCOMPARE(FormPrintPoster::current(), nullptr);
        return;
    }
    QCOMPARE(FormPrintPoster::current(), window.data());
    // Printing from the view screen goes back to the view screen; printing from the first screen
    // stays on the first screen.
    const bool viewShown = outcome == Outcome::ViewScreen || outcome == Outcome::ViewScreenFramed ||
                           (outcome == Outcome::PrintPreview && viewScreen);
    // The enabled state shows which screen is up: every area of the shown screen is enabled, and
    // every area of the other screen is disabled.
    for (const QString& name : firstScreenTabs) {
        QVERIFY2(control(name)->isEnabled() == !viewShown, qPrintable(name));
    }
    for (const QString& name : viewScreenTabs) {
        QVERIFY2(control(name)->isEnabled() == viewShown, qPrintable(name));
    }
    QCOMPARE(control("SectionHighlight")->isVisible(), outcome == Outcome::ViewScreenFramed);
    // The keyboard carries on from the screen now shown (once the print preview has gone, too).
    QVERIFY(window->focusWidget() != nullptr);
    QCOMPARE(window->focusWidget()->objectName(), focusAfter);
}

void SideWindowKeysTest::escClosesTheWindow_data() {
    QTest::addColumn<SideWindowKind>("kind");
    QTest::addRow("poster") << SideWindowKind::Poster;
    QTest::addRow("poster, view screen") << SideWindowKind::PosterViewScreen;
    QTest::addRow("flash cards") << SideWindowKind::FlashCards;
    QTest::addRow("flash cards, a card") << SideWindowKind::FlashCardsCardPage;
}

void SideWindowKeysTest::escClosesTheWindow() {
    QFETCH(SideWindowKind, kind);
    // A SessionRecords object is made for every row, but only the flash-card window is opened with
    // it.
    SessionRecords records;
    QPointer<QWidget> window;
    if (kind == SideWindowKind::Poster || kind == SideWindowKind::PosterViewScreen) {
        window = openActive(kind == SideWindowKind::PosterViewScreen);
    } else {
        // The flash-card rows point ImageFiles at the fixture's images folder before opening that
        // window.
        ImageFiles::setImagesFolder(images().path());
        FormFlashCard::Open(records);
        window = FormFlashCard::current();
        QVERIFY(window != nullptr);
        if (kind == SideWindowKind::FlashCardsCardPage) {
            click(window->findChild<QWidget*>(QStringLiteral("LabelShowCards")));
            QVERIFY(window->findChild<QWidget*>(QStringLiteral("PicFlash"))->isVisible());
        }
    }
    press(window, Qt::Key_Escape);
    // Right after Esc, the window is either already deleted or hidden. Once the deferred deletions
    // have run, it must be gone completely.
    QVERIFY(window.isNull() || !window->isVisible());
    processDeletions();
    QVERIFY(window.isNull());
}

QTEST_MAIN(SideWindowKeysTest)
#include "SideWindowKeysTest.moc"
