// The module tree of the main window: the page each node shows, the breadcrumbs, the level options
// a module node prepares, and what the start control does for each kind of node.
#include "FormQnTesting.h"

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "ModuleCatalogue.h"

#include <QRadioButton>

using namespace FormQnTesting;

namespace {

// The four start-frame pages the tests tell apart; expectedControls gives the controls each one
// leaves visible.
enum class Page { Welcome, Module, ProductList, HowToOrder };

// Every control that any start-frame page may show. shownControls reports the visible ones in this
// order, so each list in expectedControls has to follow the same order to compare equal.
const QStringList startFrameControls{"pictureStart",      "picProdList",       "PictureHowToOrder",
                                     "LabelSuiteProd",    "labelThirdPara",    "Label6",
                                     "LabelInstruction1", "LabelInstruction2", "LabelInstruction3",
                                     "labelFirstPara",    "labelSecondPara"};

// Gives the controls visible on each page, in startFrameControls order, because comparing two
// QStringLists checks order as well as content. For example, Page::Module lists pictureStart first
// and then Label6, because pictureStart comes first in startFrameControls.
QStringList expectedControls(Page page) {
    switch (page) {
    case Page::Welcome:
        return {"labelThirdPara", "labelFirstPara", "labelSecondPara"};
    case Page::Module:
        return {"pictureStart", "Label6", "LabelInstruction1", "LabelInstruction2", "LabelInstruction3"};
    case Page::ProductList:
        return {"picProdList", "LabelSuiteProd"};
    case Page::HowToOrder:
        return {"PictureHowToOrder"};
    }
    // Only a value outside the four enumerators gets here; it yields an empty list, which matches
    // a frame with nothing shown.
    return {};
}

// Keeps the startFrameControls entries whose isVisible() is true, so any control outside that list
// never affects the result.
QStringList shownControls(Harness& h) {
    QStringList shown;
    for (const QString& name : startFrameControls) {
        if (h.control(name)->isVisible()) {
            shown << name;
        }
    }
    return shown;
}

// The start-up breadcrumbs: nodes that open no module leave these texts in place. The Medium text
// starts with a space.
const QString loadedBreadcrumb = QStringLiteral("Module: Quor-vex 4.0");
const QString mediumBreadcrumb = QStringLiteral(" Difficulty Level: Medium");

} // namespace

// Registers the column types so QTest::addColumn can hold a Page and a catalogue pointer in its
// rows.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(const CatalogueEntry*)

class FormQnTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void nodeClickShowsItsPage_data();
    void nodeClickShowsItsPage();
    void everyNodeShowsThePageOfItsKind_data();
    void everyNodeShowsThePageOfItsKind();
    void informationPageReadsItsPictureWhenFirstShown_data();
    void informationPageReadsItsPictureWhenFirstShown();
    void testNodeShowsItsOwnPage_data();
    void testNodeShowsItsOwnPage();
    void groupNodeAfterAModuleKeepsItsBreadcrumb();
    void moduleNodePreparesTheLevels_data();
    void moduleNodePreparesTheLevels();
    void moduleNodeSetsTheBankCoordinates();
    void selectingMediumSetsItsPointsAndTheTime();
    void startControlOpensSideWindowsWithoutARun_data();
    void startControlOpensSideWindowsWithoutARun();
    void startControlOnTheTestPagePlaysTheMixedTest();
    void treeTakesNoClickDuringARun();
};

// Each row's tag is the node key that the test clicks. Side-window modules (m10, m26) expect an
// empty second breadcrumb, while every other row keeps the Medium one.
void FormQnTreeTest::nodeClickShowsItsPage_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("breadcrumb1");
    QTest::addColumn<QString>("breadcrumb2");
    // The root, the group nodes, How to Order and m27 all show the welcome page and keep the
    // start-up breadcrumb.
    for (const char* key : {"root", "Maths", "Reasoning", "Verbal", "How to Order", "m27"}) {
        QTest::addRow("%s", key) << Page::Welcome << loadedBreadcrumb << mediumBreadcrumb;
    }
    QTest::addRow("m28") << Page::ProductList << loadedBreadcrumb << mediumBreadcrumb;
    QTest::addRow("m29") << Page::HowToOrder << loadedBreadcrumb << mediumBreadcrumb;
    QTest::addRow("m0") << Page::Module << "Module: Maths > Addition and Subtraction" << mediumBreadcrumb;
    QTest::addRow("m1") << Page::Module << "Module: Maths > Multiplication" << mediumBreadcrumb;
    QTest::addRow("m11") << Page::Module << "Module: Modules > Data Interpretation" << mediumBreadcrumb;
    QTest::addRow("m12") << Page::Module << "Module: Reasoning > Visual Series" << mediumBreadcrumb;
    QTest::addRow("m25") << Page::Module << "Module: Verbal > Jumbled Sentences" << mediumBreadcrumb;
    QTest::addRow("m10") << Page::Module << "Module: Maths > Print Poster" << QString();
    QTest::addRow("m26") << Page::Module << "Module: Verbal > FlashCards" << QString();
}

// Each node is clicked from the information picture page, which only some cases hide.
void FormQnTreeTest::nodeClickShowsItsPage() {
    QFETCH(Page, page);
    QFETCH(QString, breadcrumb1);
    QFETCH(QString, breadcrumb2);
    Harness h;
    // Starting on the How to Order page means every case must replace it, or keep it in the m29
    // case.
    h.clickNode("m29");
    QCOMPARE(shownControls(h), expectedControls(Page::HowToOrder));
    // The data tag is the node key itself.
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    h.clickNode(key);
    // The tree's current item must follow the clicked node.
    QCOMPARE(h.control<QTreeWidget>("TreeViewModules")->currentItem(), h.node(key));
    QCOMPARE(shownControls(h), expectedControls(page));
    QVERIFY(h.control("FrameStart")->isVisible());
    QVERIFY(h.control("FrameStart")->isEnabled());
    QCOMPARE(h.text("LabelBreadcrum1"), breadcrumb1);
    QCOMPARE(h.text("LabelBreadcrum2"), breadcrumb2);
    // Showing a page starts no timer and raises no message.
    QVERIFY(!h.ticking());
    QVERIFY(h.messages.empty());
    // A module page shows the disabled look of Quit instead of the live button.
    if (page == Page::Module) {
        QVERIFY(h.control("pictureStart")->isEnabled());
        QVERIFY(h.control("ButtonQuitDisabled")->isVisible());
        QVERIFY(!h.control("ButtonQuit")->isVisible());
    }
}

// One row per catalogue entry, tagged with its key. The %.*s format passes the key's length
// because the key is given as data() plus size(). The row keeps the entry's address, so the entry
// must still exist when the test reads it.
void FormQnTreeTest::everyNodeShowsThePageOfItsKind_data() {
    QTest::addColumn<const CatalogueEntry*>("entry");
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        QTest::addRow("%.*s", static_cast<int>(entry.key.size()), entry.key.data()) << &entry;
    }
}

// The window goes by the catalogue's kinds only: every node, not just the ones named above, shows the page
// of its kind, keeps the levels off where its module is Medium-only and drops the level for a side window.
void FormQnTreeTest::everyNodeShowsThePageOfItsKind() {
    QFETCH(const CatalogueEntry*, entry);
    Harness h;
    h.clickNode(QString::fromLatin1(QTest::currentDataTag()));
    switch (entry->kind) {
    case NodeKind::Welcome:
        QCOMPARE(shownControls(h), expectedControls(Page::Welcome));
        break;
    case NodeKind::ProductList:
        QCOMPARE(shownControls(h), expectedControls(Page::ProductList));
        break;
    case NodeKind::HowToOrder:
        QCOMPARE(shownControls(h), expectedControls(Page::HowToOrder));
        break;
    // The four playable kinds share the module page. OptionAverage is enabled only where the entry
    // is not mediumOnly, and it is checked in every case.
    case NodeKind::Quiz:
    case NodeKind::Test:
    case NodeKind::FlashCards:
    case NodeKind::Poster:
        QCOMPARE(shownControls(h), expectedControls(Page::Module));
        QCOMPARE(h.control("OptionAverage")->isEnabled(), !entry->mediumOnly);
        QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
        break;
    }
    // The second breadcrumb is empty exactly for the kinds that opensSideWindow reports.
    QCOMPARE(h.text("LabelBreadcrum2").isEmpty(), opensSideWindow(entry->kind));
}

// Each row gives the node key as its tag, the label that shows the picture, and the resource path
// of the expected picture.
void FormQnTreeTest::informationPageReadsItsPictureWhenFirstShown_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture");
    QTest::addRow("m28") << "picProdList"
                         << ":/pictures/prodlist.bmp";
    QTest::addRow("m29") << "PictureHowToOrder"
                         << ":/pictures/howtoorder.bmp";
}

// A page the user never opens holds no decoded picture; once opened, it shows the whole picture.
void FormQnTreeTest::informationPageReadsItsPictureWhenFirstShown() {
    QFETCH(QString, box);
    QFETCH(QString, picture);
    Harness h;
    auto* label = h.control<QLabel>(box);
    // Before any click the label holds no pixmap, so the picture is read only when its page first
    // shows.
    QVERIFY(label->pixmap().isNull());
    h.clickNode(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label->isVisible());
    // Both images are brought to RGB32 so that a difference in stored pixel format alone cannot
    // fail the comparison.
    const QImage expected = QImage(picture).convertToFormat(QImage::Format_RGB32);
    // Without this check, a missing resource would give a null image and the comparison could pass
    // with nothing loaded.
    QVERIFY(!expected.isNull());
    QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
    // Leaving for the welcome page and coming back checks that the picture is still whole on a
    // second showing.
    h.clickNode(QStringLiteral("root"));
    h.clickNode(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

// The earlier nodes cover a side-window module, the product list, the information picture and a
// group's welcome page.
void FormQnTreeTest::testNodeShowsItsOwnPage_data() {
    QTest::addColumn<QString>("before");
    QTest::addRow("after a module") << "m10";
    QTest::addRow("after the product list") << "m28";
    QTest::addRow("after the information picture") << "m29";
    QTest::addRow("after the welcome page") << "Maths";
}

// The test node's page is a module page whatever showed before: its Start plays the mixed test.
void FormQnTreeTest::testNodeShowsItsOwnPage() {
    QFETCH(QString, before);
    Harness h;
    h.clickNode(before);
    h.clickNode("Test");
    QCOMPARE(shownControls(h), expectedControls(Page::Module));
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Modules > Test"));
    QCOMPARE(h.text("LabelBreadcrum2"), mediumBreadcrumb);
}

// A group node shows the welcome page but leaves both breadcrumbs as the previously clicked module
// set them.
void FormQnTreeTest::groupNodeAfterAModuleKeepsItsBreadcrumb() {
    Harness h;
    h.clickNode("m1");
    h.clickNode("Maths");
    QCOMPARE(shownControls(h), expectedControls(Page::Welcome));
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Maths > Multiplication"));
    QCOMPARE(h.text("LabelBreadcrum2"), mediumBreadcrumb);
}

// m12 comes out with its levels disabled, the Medium-only case; m1 and m10 keep all three levels
// enabled.
void FormQnTreeTest::moduleNodePreparesTheLevels_data() {
    QTest::addColumn<bool>("levelsEnabled");
    QTest::addRow("m1") << true;
    QTest::addRow("m12") << false;
    QTest::addRow("m10") << true;
}

// A module node selects Medium whatever the user chose before.
void FormQnTreeTest::moduleNodePreparesTheLevels() {
    QFETCH(bool, levelsEnabled);
    Harness h;
    // Clicking m0 and choosing Complex gives 20 right points first, so the later values of 10 and
    // -7 show that the node click reset them.
    h.clickNode("m0");
    h.click("OptionComplex");
    QVERIFY(h.control<QRadioButton>("OptionComplex")->isChecked());
    QCOMPARE(h.state().rightPoints, 20);
    h.clickNode(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
    for (const char* name : {"OptionSimple", "OptionAverage", "OptionComplex"}) {
        QCOMPARE(h.control(name)->isEnabled(), levelsEnabled);
    }
    QCOMPARE(h.state().rightPoints, 10);
    QCOMPARE(h.state().wrongPoints, -7);
    QCOMPARE(h.state().level, Level::Complex); // getModule ran before Medium was selected
}

// A quiz node stores its module number (7 for m7) with Medium. The flash-card node m26 clears the
// module number.
void FormQnTreeTest::moduleNodeSetsTheBankCoordinates() {
    Harness h;
    h.clickNode("m7");
    QCOMPARE(h.state().module.value_or(-1), 7);
    QCOMPARE(h.state().level, Level::Medium);
    h.clickNode("m26");
    QVERIFY(!h.state().module.has_value());
}

void FormQnTreeTest::selectingMediumSetsItsPointsAndTheTime() {
    Harness h;
    h.clickNode("m1");
    // Simple costs 5 points for a wrong answer; switching back to Average sets 10 and -7, resets
    // the clock text and turns the question label black again.
    h.click("OptionSimple");
    QVERIFY(h.control<QRadioButton>("OptionSimple")->isChecked());
    QCOMPARE(h.state().wrongPoints, -5);
    h.click("OptionAverage");
    QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
    QCOMPARE(h.state().rightPoints, 10);
    QCOMPARE(h.state().wrongPoints, -7);
    QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
    QCOMPARE(h.control("LabelQn")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The flag picks which side window's current() the test inspects.
void FormQnTreeTest::startControlOpensSideWindowsWithoutARun_data() {
    QTest::addColumn<bool>("poster");
    QTest::addRow("m10") << true;
    QTest::addRow("m26") << false;
}

void FormQnTreeTest::startControlOpensSideWindowsWithoutARun() {
    QFETCH(bool, poster);
    Harness h;
    h.startRun(QString::fromLatin1(QTest::currentDataTag()));
    // The side window opens as a top-level window, while the main window stays on its module page
    // with the tree enabled, no timer running and no question shown.
    QWidget* side = poster ? static_cast<QWidget*>(FormPrintPoster::current())
                           : static_cast<QWidget*>(FormFlashCard::current());
    QVERIFY(side != nullptr);
    QVERIFY(side->isVisible());
    QVERIFY(side->parentWidget() == nullptr);
    QCOMPARE(shownControls(h), expectedControls(Page::Module));
    QVERIFY(h.control("FrameStart")->isVisible());
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    QVERIFY(!h.ticking());
    QCOMPARE(h.text("LabelQn"), QString());
    // Closing the window and then delivering pending DeferredDelete events runs any deleteLater
    // the close queued, because no event loop runs between test cases.
    side->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The test's page plays the mixed test, not the module shown before it, at the level chosen on its page.
void FormQnTreeTest::startControlOnTheTestPagePlaysTheMixedTest() {
    Harness h;
    // Clicking m1 before Test checks that Start plays the mixed test rather than the module shown
    // earlier. Complex is chosen on the Test page itself.
    h.clickNode("m1");
    h.clickNode("Test");
    h.click("OptionComplex");
    QVERIFY(h.control("pictureStart")->isVisible());
    h.click("pictureStart");
    QVERIFY(!h.control("FrameStart")->isVisible());
    QVERIFY(h.ticking());
    QVERIFY(h.state().mixedTest);
    QCOMPARE(h.control<QTreeWidget>("TreeViewModules")->currentItem(), h.node("Test"));
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Modules > Test"));
    QCOMPARE(h.state().level, Level::Complex);
    // Complex gives 20 right points, which shows that the run took the level chosen on the Test
    // page.
    QCOMPARE(h.state().rightPoints, 20);
    QVERIFY(h.messages.empty());
}

// While a run is on, the tree is disabled. A node click still leaves the frame hidden, the
// question, the breadcrumb and the current item unchanged.
void FormQnTreeTest::treeTakesNoClickDuringARun() {
    Harness h;
    h.startRun("m1");
    QVERIFY(!h.control("TreeViewModules")->isEnabled());
    const QString question = h.text("LabelQn");
    h.clickNode("m29");
    QVERIFY(!h.control("FrameStart")->isVisible());
    QVERIFY(!h.control("PictureHowToOrder")->isVisible());
    QCOMPARE(h.text("LabelQn"), question);
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Maths > Multiplication"));
    QCOMPARE(h.control<QTreeWidget>("TreeViewModules")->currentItem(), h.node("m1"));
}

// QTEST_MAIN supplies main() and runs the slots. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(FormQnTreeTest)
#include "FormQnTreeTest.moc"
