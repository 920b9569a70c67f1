// The start frame's pages on their own: one page at a time, each with its own controls, over a frame
// that a shown page brings back.
#include "StartPages.h"
#include "ClickableLabel.h"
#include "ControlKit.h"
#include "FormQnLayout.h"
#include "ModulePage.h"

#include <QFrame>
#include <QTest>

namespace {

using Page = StartPages::Page;

// Every control that any page owns, so each row checks all of them. A control not in the row's
// shown list must be hidden, so the Test page, which lists none, must hide every one.
const QStringList pageControls{
    "pictureStart",      "Label6",         "LabelInstruction1", "LabelInstruction2",
    "LabelInstruction3", "picProdList",    "LabelSuiteProd",    "PictureHowToOrder",
    "labelThirdPara",    "labelFirstPara", "labelSecondPara"};

} // namespace

// Lets `Page` be a column type for `QTest::addColumn` and `QFETCH`.
Q_DECLARE_METATYPE(StartPages::Page)

class StartPagesTest : public QObject {
    Q_OBJECT

private slots:
    void eachPageShowsItsOwnControlsOnly_data();
    void eachPageShowsItsOwnControlsOnly();
    void welcomePageShowsFirst();
};

// Each row pairs a page with the object name its page widget carries and the controls it alone
// must show.
void StartPagesTest::eachPageShowsItsOwnControlsOnly_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("welcome") << Page::Welcome << "WelcomePage"
                             << QStringList{"labelThirdPara", "labelFirstPara", "labelSecondPara"};
    QTest::addRow("module") << Page::Module << "ModulePage"
                            << QStringList{"pictureStart", "Label6", "LabelInstruction1", "LabelInstruction2",
                                           "LabelInstruction3"};
    QTest::addRow("product list") << Page::ProductList << "ProductListPage"
                                  << QStringList{"picProdList", "LabelSuiteProd"};
    QTest::addRow("how to order") << Page::HowToOrder << "HowToOrderPage" << QStringList{"PictureHowToOrder"};
    QTest::addRow("test") << Page::Test << "TestPage" << QStringList{};
}

// Each page is shown from every other, its frame hidden and disabled before: the frame comes back with it.
void StartPagesTest::eachPageShowsItsOwnControlsOnly() {
    QFETCH(Page, page);
    QFETCH(QString, pageName);
    QFETCH(QStringList, shown);
    QWidget window;
    window.resize(LayoutQt::size(Layout::FormQn::window));
    QFrame* frame = ControlKit::frame(&window, Layout::FormQn::FrameStart, Qt::white, true);
    auto* pages = new StartPages(frame);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const Page from : {Page::Welcome, Page::Module, Page::ProductList, Page::HowToOrder, Page::Test}) {
        // Names the page left, by its number, so that a failure reads as, for example, "after page
        // 2: LabelSuiteProd" and shows which switch broke.
        const QByteArray after = "after page " + QByteArray::number(static_cast<int>(from)) + ": ";
        pages->showPage(from);
        frame->hide();
        frame->setEnabled(false);
        pages->showPage(page);
        QVERIFY2(frame->isVisible() && frame->isEnabled(), after + "the frame");
        QVERIFY2(pages->page() == page, after + "the page");
        QVERIFY2(pages->currentWidget()->objectName() == pageName, after + "the page's name");
        // The page must fill the whole frame, at its origin.
        QVERIFY2(pages->currentWidget()->geometry() == frame->rect(), after + "the page's place");
        for (const QString& name : pageControls) {
            auto* control = window.findChild<QWidget*>(name);
            QVERIFY2(control != nullptr, after + name.toLatin1());
            // `isVisible` is true only when every ancestor is shown, so this also catches a
            // control whose page stayed hidden.
            QVERIFY2(control->isVisible() == shown.contains(name), after + name.toLatin1());
            // A shown control must sit directly on the current page, not on another page that
            // happens to be visible.
            QVERIFY2(!shown.contains(name) || control->parentWidget() == pages->currentWidget(),
                     after + name.toLatin1());
        }
    }
    // Checked once, after the loop's last switch, which came from the Test page.
    if (page == Page::Module) {
        // No page of those hidden lies over the start control.
        QVERIFY(pages->modulePage().pictureStart()->reachable());
    }
}

// No call to `showPage` is made, so this is the state the pages build on their own, and the module
// page's `node` is still null.
void StartPagesTest::welcomePageShowsFirst() {
    QFrame frame;
    StartPages pages(&frame);
    frame.show();
    QCOMPARE(pages.page(), Page::Welcome);
    QVERIFY(frame.findChild<QWidget*>("labelFirstPara")->isVisible());
    QCOMPARE(pages.modulePage().node(), nullptr);
}

QTEST_MAIN(StartPagesTest)
#include "StartPagesTest.moc"
