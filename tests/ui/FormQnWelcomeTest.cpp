// The main window as loaded: the welcome state, the tree, what the program gives it (the bank and the way
// to the side windows), the controls the start frame covers, and the skin.
#include "FormQnTesting.h"

#include "ClickableLabel.h"
#include "ModuleCatalogue.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using namespace FormQnTesting;

// Each slot builds its own window, through a Harness or by hand, so no state carries from one case
// to the next.
class FormQnWelcomeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void startUpShowsTheWelcomePage();
    void treeHoldsTheCatalogueWithItsGroupsOpen();
    void gameAsksFromTheBankItIsGiven();
    void sideWindowsOpenOnlyThroughWhatTheProgramGives();
    void disabledHotSpotKeepsItsClickFromWhatLiesBeneath();
    void controlsUnderTheStartFrameTakeNoClick_data();
    void controlsUnderTheStartFrameTakeNoClick();
    void skinShowsWhereNoControlCoversIt();
};

void FormQnWelcomeTest::startUpShowsTheWelcomePage() {
    Harness h;
    QVERIFY(h.messages.empty());
    QVERIFY(h.control("FrameStart")->isVisible());
    QVERIFY(h.control("FrameStart")->isEnabled());
    // Only the three welcome paragraphs of the start frame show at start-up.
    for (const char* name : {"labelFirstPara", "labelSecondPara", "labelThirdPara"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
    }
    // The other pages, the end frame, the answer options, the first two question pictures and Next
    // are all hidden.
    for (const char* name :
         {"Label6", "LabelInstruction1", "LabelInstruction2", "LabelInstruction3", "pictureStart",
          "picProdList", "LabelSuiteProd", "PictureHowToOrder", "FrameEnd", "FrameImageQN", "Option1",
          "Option2", "Option3", "Option4", "ImageQn1(0)", "ImageQn1(1)", "ButtonNext"}) {
        QVERIFY2(!h.control(name)->isVisible(), name);
    }
    // Quit keeps its enabled look over its disabled look until a module is chosen.
    for (const char* name : {"ButtonQuit", "ButtonQuitDisabled", "ButtonSkip", "ButtonSkipDisabled"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
    }
    // The last three question pictures are visible but hold no pixmap yet.
    for (const char* name : {"ImageQn1(2)", "ImageQn1(3)", "ImageQn1(4)"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
        QVERIFY2(h.control<QLabel>(name)->pixmap().isNull(), name);
    }
    QVERIFY(h.control("ButtonNextDisabled")->isVisible());
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Quor-vex 4.0"));
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Medium"));
    QCOMPARE(h.text("LabelTime"), QStringLiteral("01 : 00"));
    QCOMPARE(h.text("LabelScore"), QStringLiteral("0"));
    QCOMPARE(h.text("LabelQn"), QString());
    QCOMPARE(h.text("LabelQn1"), QString());
    QCOMPARE(h.text("LabelHere"), QStringLiteral("Click here"));
    QCOMPARE(h.control<QPlainTextEdit>("TextHints")->toPlainText(),
             QStringLiteral("Please select the levels to start the game.\n"));
    for (const char* name : {"OptionSimple", "OptionAverage", "OptionComplex"}) {
        QVERIFY2(!h.control(name)->isEnabled(), name);
    }
    QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
    // The answer options still carry their placeholder captions, Option1 to Option4, and none is
    // checked.
    for (int i = 1; i <= 4; ++i) {
        auto* option = h.control<QRadioButton>(QStringLiteral("Option%1").arg(i));
        QCOMPARE(option->text(), QStringLiteral("Option%1").arg(i));
        QVERIFY(!option->isChecked());
    }
    QVERIFY(!h.control("FrameOptions")->isEnabled());
    QVERIFY(h.control<QCheckBox>("CheckTimeConstraint")->isChecked());
    QVERIFY(!h.control<QCheckBox>("CheckShowAnswer")->isChecked());
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    // Timer1 ticks once a second but does not run until a run starts.
    auto* timer = h.control<QTimer>("Timer1");
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
    QCOMPARE(h.form.Tag(), QString());
    QCOMPARE(h.state().score, 0);
    QCOMPARE(int(h.state().position), 0);
    QCOMPARE(h.state().phase, Phase::NoRun);
}

void FormQnWelcomeTest::treeHoldsTheCatalogueWithItsGroupsOpen() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(tree->selectedItems().isEmpty()); // the user has chosen no node yet
    int count = 0;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        const QString key = QString::fromUtf8(entry.key.data(), entry.key.size());
        QTreeWidgetItem* item = h.node(key);
        QVERIFY2(item != nullptr, qPrintable(key));
        QCOMPARE(item->text(0), QString::fromUtf8(entry.caption.data(), entry.caption.size()));
        // A node's parent key is read from column 0 under Qt::UserRole. Top-level nodes compare as
        // an empty key.
        const QString parent = item->parent() ? item->parent()->data(0, Qt::UserRole).toString() : QString();
        QCOMPARE(parent, QString::fromUtf8(entry.parent.data(), entry.parent.size()));
        QVERIFY(item->childCount() == 0 || item->isExpanded()); // the modules show at start
        const QIcon icon = item->icon(0);
        // The centre pixel of each 16x16 icon shows the small tick in the normal state and the big
        // tick when selected.
        QCOMPARE(icon.pixmap(16, 16, QIcon::Normal).toImage().pixelColor(8, 8), tickColour());
        QCOMPARE(icon.pixmap(16, 16, QIcon::Selected).toImage().pixelColor(8, 8), bigTickColour());
        ++count;
    }
    // The catalogue must hold exactly 36 entries, and each one must have a node.
    QCOMPARE(count, 36);
    // Siblings keep the catalogue's order.
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QStringList under;
    for (int i = 0; i < root->childCount(); ++i) {
        under << root->child(i)->text(0);
    }
    // The root's children must appear in the catalogue's order.
    QCOMPARE(under,
             (QStringList{"Maths", "Data Interpretation", "Reasoning", "Verbal", "Test", "How to Order"}));
}

// The program hands the window its question bank, filled: the game asks from that one.
void FormQnWelcomeTest::gameAsksFromTheBankItIsGiven() {
    Harness h;
    // Fills one bank row with a question, four options and an answer before the run starts. The
    // run's first question must be that row, with its coordinates in the id.
    h.bank.setRow(18, 1, 0, "Which is larger?", "1", "2", "3", "4", "d");
    h.startRun("m18");
    QCOMPARE(h.text("LabelQn"), QStringLiteral("Which is larger?"));
    QCOMPARE(h.state().current()->id.text(), std::string("bank:18/1/0"));
    QCOMPARE(h.state().current()->text, h.bank.cell(18, 1, 0, FieldQuestion));
}

// The main window holds no code of the side windows: their start controls call what the program gave.
void FormQnWelcomeTest::sideWindowsOpenOnlyThroughWhatTheProgramGives() {
    // The window is built by hand here so that sideWindows can be replaced. The random source
    // returns the two scripted values.
    ImagesFolder images;
    MainWindowTestParts program;
    ScriptedRandom random({0.1f, 0.9f});
    QStringList opened;
    MainWindowParts parts = program.over(random);
    // The flash-card callback also checks that it receives the program's own records and the
    // window itself as keeper.
    parts.sideWindows = {[&](PlayerRecords& records, const QObject* keeper) {
                             opened << QStringLiteral("flash cards");
                             QCOMPARE(&records, &program.records);
                             QVERIFY(keeper != nullptr && keeper->objectName() == QStringLiteral("FormQn"));
                         },
                         [&] { opened << QStringLiteral("poster"); }};
    FormQn form(parts);
    // For each side-window node, a node click followed by Start must call only the supplied
    // callback.
    for (const char* key : {"m26", "m10"}) {
        QTreeWidgetItem* node = treeNode(form, QLatin1String(key));
        QVERIFY(node != nullptr);
        form.TreeViewModules_NodeClick(node);
        form.pictureStart_Click();
    }
    QCOMPARE(opened, (QStringList{"flash cards", "poster"}));
    // The real side windows are never created, because their current() stays null.
    QVERIFY(FormFlashCard::current() == nullptr);
    QVERIFY(FormPrintPoster::current() == nullptr);
}

void FormQnWelcomeTest::disabledHotSpotKeepsItsClickFromWhatLiesBeneath() {
    QWidget window;
    window.resize(200, 100);
    // The two labels overlap: beneath spans x 10 to 110 and y 10 to 50, above spans x 30 to 130
    // and y 20 to 60. Above is created later, so it lies on top.
    auto* beneath = new ClickableLabel(&window);
    beneath->setGeometry(10, 10, 100, 40);
    auto* above = new ClickableLabel(&window);
    above->setGeometry(30, 20, 100, 40);
    QSignalSpy beneathClicks(beneath, &ClickableLabel::clicked);
    QSignalSpy aboveClicks(above, &ClickableLabel::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The point (60, 35) lies inside both labels, so the first click reaches only above.
    const QPoint shared(60, 35);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(aboveClicks.count(), 1);
    above->setEnabled(false);
    // Once above is disabled, a click at the shared point reaches neither label, so beneath gains
    // no click.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(aboveClicks.count(), 1);
    QCOMPARE(beneathClicks.count(), 0);
    // The point (15, 15) lies inside beneath only, because it is left of above's x of 30.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(beneathClicks.count(), 1);
}

// Each row names a control that lies under FrameStart at start-up.
void FormQnWelcomeTest::controlsUnderTheStartFrameTakeNoClick_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("Next") << "ButtonNext";
    QTest::addRow("Next, disabled look") << "ButtonNextDisabled";
    QTest::addRow("Skip") << "ButtonSkip";
    QTest::addRow("Quit") << "ButtonQuit";
}

// Outside a run nothing guards Skip but the frame that lies over it.
void FormQnWelcomeTest::controlsUnderTheStartFrameTakeNoClick() {
    QFETCH(QString, button);
    Harness h;
    QWidget* target = h.control(button);
    // The button's area is mapped into form coordinates, and the test then requires its centre to
    // fall inside FrameStart.
    const QRect area(target->mapTo(&h.form, QPoint(0, 0)), target->size());
    const QPoint point = area.center();
    QVERIFY(h.control("FrameStart")->geometry().contains(point));
    h.clickAt(point);
    // The click starts no run, raises no message, counts no skip and leaves the frame up.
    QVERIFY(h.messages.empty());
    QVERIFY(!h.ticking());
    QCOMPARE(h.state().skippedCount, 0);
    QVERIFY(h.control("FrameStart")->isVisible());
}

// Wherever no control lies over it, the window shows the skin picture exactly as stored.
void FormQnWelcomeTest::skinShowsWhereNoControlCoversIt() {
    Harness h;
    // Both images are brought to RGB32 so that only pixel values are compared.
    const QImage skin = QImage(QStringLiteral(":/pictures/skin.bmp")).convertToFormat(QImage::Format_RGB32);
    // Without this check, a missing skin resource would compare a null image.
    QVERIFY(!skin.isNull());
    const QImage shown = h.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    // Pixels are sampled every 7 pixels over the area both images share, and only points with no
    // child widget are compared.
    for (int y = 0; y < std::min(shown.height(), skin.height()); y += 7) {
        for (int x = 0; x < std::min(shown.width(), skin.width()); x += 7) {
            if (h.form.childAt(x, y) == nullptr) {
                QCOMPARE(shown.pixel(x, y), skin.pixel(x, y));
                ++compared;
            }
        }
    }
    // Requiring more than 100 compared points stops the test from passing when almost no bare skin
    // is sampled.
    QVERIFY(compared > 100);
}

// QTEST_MAIN supplies main(). The .moc include provides the meta-object code for the class
// declared in this file.
QTEST_MAIN(FormQnWelcomeTest)
#include "FormQnWelcomeTest.moc"
