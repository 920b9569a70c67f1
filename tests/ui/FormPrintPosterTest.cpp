/*
 * Tests the print-poster side window through its fixture: where its clickable labels lie on the
 * poster picture, and how it switches between a first screen and a view screen whose labels are
 * enabled in turn. initTestCase writes one picture for each screen into the images folder, so a
 * screen reached by a click shows that file while a freshly opened window shows the compiled
 * poster. The section labels open the view screen with a highlight frame over their part of the
 * poster. cleanup closes all windows after each test, so every test opens its own.
 */
#include "SideWindowTesting.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "FormPrintPoster.h"
#include "HighlightFrame.h"
#include "ImageFiles.h"
#include "LayoutQt.h"
#include "Outline.h"
#include "PosterLayout.h"
#include "SideWindowsLayout.h"

using namespace SideWindowTesting;

namespace {

// The poster's size, used both to write the two screen bitmaps and to compile the poster resource,
// so that the images compared always have one size.
const QSize posterSize(391, 477);
// Written by initTestCase and loaded back by file(), so a shown screen can be compared with what
// was written.
const QString firstScreenName = QStringLiteral("PrintPoster.bmp");
const QString viewScreenName = QStringLiteral("PrintPosterView.bmp");

// Labels of the first screen: verifyScreen expects each enabled just while the view screen is not
// shown, and disabled while it is.
const QStringList firstScreenLabels{"LabelFirstScreenView", "LabelFirstScreenPrint", "LabelFirstScreenClose",
                                    "LabelClose",           "LabelTextBox",          "LabelPercentage",
                                    "LabelInverses",        "LabelCheatSheet"};
// Labels of the view screen, enabled exactly when those of the first screen are not.
const QStringList viewScreenLabels{"LabelSecondScreenPrint", "LabelSecondScreenClose",
                                   "LabelSecondScreenTopClose"};

// Copies the layout's rectangle field by field into a QRect, so it compares directly with widget
// geometry and the highlight frame.
QRect toQRect(const PosterLayout::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// What a newly opened window shows: the poster resource compiled at posterSize, turned into an
// image for an exact pixel comparison.
QImage compiledPoster() {
    return asImage(compiledPicture(QStringLiteral(":/pictures/poster.bmp"), posterSize));
}

} // namespace

class FormPrintPosterTest : public QObject, public SideWindowFixture<FormPrintPoster> {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void freshWindowShowsTheFirstScreen();
    void labelsLieWhereTheLayoutPutsThem_data();
    void labelsLieWhereTheLayoutPutsThem();
    void viewAndBack();
    void topRightSquareGoesToTheEnabledLabel();
    void areasOfTheOtherScreenTakeNoClick_data();
    void areasOfTheOtherScreenTakeNoClick();
    void sectionButtonsFrameTheirSection_data();
    void sectionButtonsFrameTheirSection();
    void viewShowsNoFrameAfterASection();
    void printAreasOpenThePrintPreview_data();
    void printAreasOpenThePrintPreview();
    void closeAndReopenRestoresTheFirstState_data();
    void closeAndReopenRestoresTheFirstState();
    void openWhileOpenKeepsTheCurrentScreen();
    void missingScreenPicturesGiveThePlaceholder();
    void onlyTheTitleBarMovesTheWindow_data();
    void onlyTheTitleBarMovesTheWindow();

private:
    // The pixels the poster label shows now, taken from the label that every clickable area is a
    // child of.
    QImage shownPoster() { return shownPicture(control<QLabel>("PicturePosterViewScreen")); }
    // Loads a screen picture the way the window does, through ImageFiles and the Images folder, so
    // it matches what a screen change shows.
    QImage file(const QString& name) { return asImage(ImageFiles::load("Images\\" + name)); }
    // Every label of the one screen enabled, every label of the other disabled.
    void verifyScreen(bool viewScreen);
    HighlightFrame* highlight() { return control<HighlightFrame>("SectionHighlight"); }
};

// Each screen gets a plain picture in its own colour, so a comparison tells the view screen from
// the first screen, and both from the compiled poster.
void FormPrintPosterTest::initTestCase() {
    const QDir folder = images();
    writePicture(folder, firstScreenName, posterSize, QColor(0x30, 0xA0, 0x50), "BMP");
    writePicture(folder, viewScreenName, posterSize, QColor(0x50, 0x30, 0xA0), "BMP");
}

void FormPrintPosterTest::cleanup() {
    closeAll();
}

void FormPrintPosterTest::verifyScreen(bool viewScreen) {
    for (const QString& name : firstScreenLabels) {
        QVERIFY2(control(name)->isEnabled() == !viewScreen, qPrintable(name));
    }
    for (const QString& name : viewScreenLabels) {
        QVERIFY2(control(name)->isEnabled() == viewScreen, qPrintable(name));
    }
}

// The expected window size, 393 × 478, is the 391 × 477 poster plus 2 in width and 1 in height.
void FormPrintPosterTest::freshWindowShowsTheFirstScreen() {
    FormPrintPoster* window = open();
    verifyOpenedWindow(window, QStringLiteral("Print Poster"), QSize(393, 478));
    QCOMPARE(control("PicturePosterViewScreen")->geometry(),
             LayoutQt::rect(Layout::FormPrintPoster::PicturePosterViewScreen));
    QCOMPARE(shownPoster(), compiledPoster());
    verifyScreen(false);
    QVERIFY(!highlight()->isVisible());
}

void FormPrintPosterTest::labelsLieWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QRect>("geometry");
    namespace L = Layout::FormPrintPoster;
    // The two top-right areas reach down over the box drawn below the outline's cut.
    for (const Layout::Control& square : {L::LabelClose, L::LabelSecondScreenTopClose}) {
        // The row's tag is the control's object name, which the test uses to find the label, so
        // tag and name must agree.
        QTest::addRow("%s", square.name.data())
            << LayoutQt::rect(square).united(toQRect(PosterLayout::closeBox));
    }
    // Generic lambda, so both screens' button lists pass through one loop whatever their container
    // type.
    auto rows = [](const auto& buttons) {
        for (const Layout::Control& button : buttons) {
            QTest::addRow("%s", button.name.data()) << LayoutQt::rect(button);
        }
    };
    rows(L::firstScreenButtons);
    rows(L::viewScreenButtons);
}

void FormPrintPosterTest::labelsLieWhereTheLayoutPutsThem() {
    QFETCH(QRect, geometry);
    open();
    // Geometry is relative to the poster picture, since every label must be its child.
    QWidget* label = control(QTest::currentDataTag());
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("PicturePosterViewScreen"));
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
}

void FormPrintPosterTest::viewAndBack() {
    FormPrintPoster* window = open();
    click(control("LabelFirstScreenView"));
    QCOMPARE(shownPoster(), file(viewScreenName));
    verifyScreen(true);
    QVERIFY(!highlight()->isVisible());

    click(control("LabelSecondScreenClose"));
    QCOMPARE(FormPrintPoster::current(), window);
    // The file's first screen now, not the compiled picture.
    QCOMPARE(shownPoster(), file(firstScreenName));
    verifyScreen(false);

    click(control("LabelFirstScreenView"));
    QCOMPARE(shownPoster(), file(viewScreenName));
    verifyScreen(true);
}

// LabelClose and LabelSecondScreenTopClose cover the same square, LabelSecondScreenTopClose on top.
// The outline cuts the square as laid out away; the areas reach down over the box drawn below the cut.
void FormPrintPosterTest::topRightSquareGoesToTheEnabledLabel() {
    // QPointer, so the window's deletion after the close can be seen at the end.
    QPointer<FormPrintPoster> window = open();
    const QRect box = toQRect(PosterLayout::closeBox);
    QVERIFY(control("LabelClose")->geometry().contains(box));
    QVERIFY(control("LabelSecondScreenTopClose")->geometry().contains(box));
    // Maps the box's centre from poster to window coordinates and checks that the window mask
    // keeps that point, so the part of the areas below the cut can really be clicked.
    QVERIFY(window->mask().contains(control("PicturePosterViewScreen")->mapTo(window, box.center())));
    click(control("LabelFirstScreenView"));
    // The click lands where both labels lie; on the view screen it brings back the first screen
    // and leaves the window open.
    click(control("LabelClose"));
    QCOMPARE(FormPrintPoster::current(), window.data());
    verifyScreen(false);

    // On the first screen the same square closes the window; processDeletions lets the deferred
    // deletion run so the QPointer turns null.
    click(control("LabelSecondScreenTopClose"));
    QCOMPARE(FormPrintPoster::current(), nullptr);
    processDeletions();
    QVERIFY(window.isNull());
}

void FormPrintPosterTest::areasOfTheOtherScreenTakeNoClick_data() {
    QTest::addColumn<bool>("viewScreen");
    // The bool is the screen shown during the click: view labels are clicked on the first screen
    // (false) and first-screen labels on the view screen (true).
    for (const QString& name : viewScreenLabels) {
        // The two top-right labels are left out: their shared square always reaches the enabled
        // one of the two, which topRightSquareGoesToTheEnabledLabel covers.
        if (name != QLatin1String("LabelSecondScreenTopClose")) {
            QTest::addRow("%s", qPrintable(name)) << false;
        }
    }
    for (const QString& name : firstScreenLabels) {
        if (name != QLatin1String("LabelClose")) {
            QTest::addRow("%s", qPrintable(name)) << true;
        }
    }
}

void FormPrintPosterTest::areasOfTheOtherScreenTakeNoClick() {
    QFETCH(bool, viewScreen);
    FormPrintPoster* window = open();
    if (viewScreen) {
        click(control("LabelFirstScreenView"));
    }
    const QImage before = shownPoster();
    auto* label = control<ClickArea>(QTest::currentDataTag());
    // A disabled area must emit no clicked signal, open no modal dialog, and leave the window,
    // picture, screen and frame as they were.
    QSignalSpy clicks(label, &ClickArea::clicked);
    ModalDialogCatcher dialogs;
    click(label);
    QVERIFY(clicks.isEmpty());
    QCOMPARE(dialogs.seen(), QString());
    QCOMPARE(FormPrintPoster::current(), window);
    QCOMPARE(shownPoster(), before);
    verifyScreen(viewScreen);
    QVERIFY(!highlight()->isVisible());
}

void FormPrintPosterTest::sectionButtonsFrameTheirSection_data() {
    QTest::addColumn<QRect>("section");
    // Tag names the label to click; the rectangle is the part of the poster its frame must mark.
    QTest::addRow("LabelTextBox") << toQRect(PosterLayout::textBox);
    QTest::addRow("LabelPercentage") << toQRect(PosterLayout::percentage);
    QTest::addRow("LabelInverses") << toQRect(PosterLayout::inverses);
    QTest::addRow("LabelCheatSheet") << toQRect(PosterLayout::cheatSheet);
}

void FormPrintPosterTest::sectionButtonsFrameTheirSection() {
    QFETCH(QRect, section);
    open();
    click(control(QTest::currentDataTag()));
    QCOMPARE(shownPoster(), file(viewScreenName));
    verifyScreen(true);
    QVERIFY(highlight()->isVisible());
    // The frame must mark exactly the section, while its own geometry only needs to contain it.
    QCOMPARE(highlight()->framedArea(), section);
    QVERIFY(highlight()->geometry().contains(section));

    click(control("LabelSecondScreenClose"));
    verifyScreen(false);
    QVERIFY(!highlight()->isVisible());
}

void FormPrintPosterTest::viewShowsNoFrameAfterASection() {
    open();
    // Visits a section and returns first, so a plain View afterwards shows whether the frame is
    // left over.
    click(control("LabelInverses"));
    click(control("LabelSecondScreenClose"));
    click(control("LabelFirstScreenView"));
    verifyScreen(true);
    QVERIFY(!highlight()->isVisible());
}

void FormPrintPosterTest::printAreasOpenThePrintPreview_data() {
    QTest::addColumn<bool>("viewScreen");
    // The bool chooses the screen to be on before clicking the print label named by the tag.
    QTest::addRow("LabelFirstScreenPrint") << false;
    QTest::addRow("LabelSecondScreenPrint") << true;
}

// Print shows the poster in Qt's print preview, whose Print button leads to the print dialog.
void FormPrintPosterTest::printAreasOpenThePrintPreview() {
    QFETCH(bool, viewScreen);
    FormPrintPoster* window = open();
    if (viewScreen) {
        click(control("LabelFirstScreenView"));
    }
    ModalDialogCatcher dialogs;
    click(control(QTest::currentDataTag()));
    // The catcher records the class of the modal dialog opened and its modality; window-modal, and
    // the poster window stays current with its screen unchanged.
    QCOMPARE(dialogs.seen(), QStringLiteral("QPrintPreviewDialog"));
    QCOMPARE(dialogs.modality(), Qt::WindowModal);
    QCOMPARE(FormPrintPoster::current(), window);
    verifyScreen(viewScreen);
}

void FormPrintPosterTest::closeAndReopenRestoresTheFirstState_data() {
    QTest::addColumn<QString>("closer");
    // Both ways of closing must give the same fresh state on reopening.
    QTest::addRow("by the Close button") << "LabelFirstScreenClose";
    QTest::addRow("by the close box") << "LabelClose";
}

void FormPrintPosterTest::closeAndReopenRestoresTheFirstState() {
    QFETCH(QString, closer);
    QPointer<FormPrintPoster> first = open();
    // Goes to a section and back first, so the reopened window shows whether any of that state
    // survives.
    click(control("LabelCheatSheet"));
    click(control("LabelSecondScreenClose"));
    QCOMPARE(shownPoster(), file(firstScreenName));

    click(control(closer));
    QCOMPARE(FormPrintPoster::current(), nullptr);
    processDeletions();
    QVERIFY(first.isNull());

    FormPrintPoster* second = open();
    verifyOpenedWindow(second, QStringLiteral("Print Poster"), QSize(393, 478));
    // A new window shows the compiled poster again, not the first-screen file shown before the
    // close.
    QCOMPARE(shownPoster(), compiledPoster());
    verifyScreen(false);
    QVERIFY(!highlight()->isVisible());
}

void FormPrintPosterTest::openWhileOpenKeepsTheCurrentScreen() {
    FormPrintPoster* window = open();
    click(control("LabelPercentage"));
    // Minimised on the view screen with a frame, so Open shows whether it restores this window
    // rather than building a new one.
    window->showMinimized();

    FormPrintPoster::Open();
    QCOMPARE(FormPrintPoster::current(), window);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    verifyScreen(true);
    QCOMPARE(shownPoster(), file(viewScreenName));
    QCOMPARE(highlight()->framedArea(), toQRect(PosterLayout::percentage));
    // Exactly one poster window exists after the second Open.
    QCOMPARE(windowsOf<FormPrintPoster>(), 1);
}

void FormPrintPosterTest::missingScreenPicturesGiveThePlaceholder() {
    open();
    QTemporaryDir empty;
    // Points the images folder at an empty folder after opening, so both screens' pictures are
    // missing when the clicks load them.
    ImageFiles::setImagesFolder(empty.path());
    // A placeholder of the poster's size, the image both screens must show instead.
    const QImage placeholder = asImage(ImageFiles::placeholder(posterSize));
    click(control("LabelTextBox"));
    QCOMPARE(shownPoster(), placeholder);
    verifyScreen(true);
    QVERIFY(highlight()->isVisible());
    click(control("LabelSecondScreenClose"));
    QCOMPARE(shownPoster(), placeholder);
    verifyScreen(false);
}

void FormPrintPosterTest::onlyTheTitleBarMovesTheWindow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("moves");
    // Rows are y positions in the window: the outline's top row and the title's last row move the
    // window, the row at titleBottom and row 300 do not.
    QTest::addRow("title bar, top row") << Outline::cutTop << true;
    QTest::addRow("title bar, last row") << PosterLayout::titleBottom - 1 << true;
    QTest::addRow("just below the title bar") << PosterLayout::titleBottom << false;
    QTest::addRow("the poster") << 300 << false;
}

void FormPrintPosterTest::onlyTheTitleBarMovesTheWindow() {
    QFETCH(int, row);
    QFETCH(bool, moves);
    FormPrintPoster* window = open();
    // Waits until the window is on the screen, so the drag acts on a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Drags from x 150 on the chosen row by 40 right and 25 down, and checks whether the window
    // moved as expected.
    verifyDrag(window, QPoint(150, row), QPoint(40, 25), moves);
    verifyScreen(false);
}

QTEST_MAIN(FormPrintPosterTest)
#include "FormPrintPosterTest.moc"
