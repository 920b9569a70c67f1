// The main window as loaded and as a window: the welcome state, clicks on covered and disabled
// controls, leaving, minimising, moving, and pictures that cannot be read.
#include "FormQnTesting.h"

#include "ClickableLabel.h"
#include "ModuleCatalogue.h"

#include <QCheckBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace FormQnTesting;
// Qt Test runs each private slot below as one test; a slot ending in _data supplies the rows for
// the slot of the same name, which reads them with QFETCH.
class FormQnWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, so the quieting holds for every test
    // in this object.
    void initTestCase() { quietMaskWarnings(); }
    void startUpShowsTheWelcomePage();
    void treeHoldsTheCatalogueWithItsGroupsOpen();
    void loadStepFillsTheBankItIsGiven();
    void disabledHotSpotKeepsItsClickFromWhatLiesBeneath();
    void controlsUnderTheStartFrameTakeNoClick_data();
    void controlsUnderTheStartFrameTakeNoClick();
    void exitQuestionAnsweredNo_data();
    void exitQuestionAnsweredNo();
    void exitQuestionAnsweredYesHidesAndSignals();
    void closedFromOutsideLeavesOnlyThroughTheExitQuestion();
    void closeBoxAsDrawnAsksTheExitQuestion();
    void skinShowsWhereNoControlCoversIt();
    void minimisePausesOnlyARunningCountdown_data();
    void minimisePausesOnlyARunningCountdown();
    void draggingTheCaptionBarMovesTheWindow();
    void missingPicturesShowPlaceholders();
    void picturesAreReadAgainOnEveryCall();
    void linkCursorComesFromTheIconFile();
};

// A fresh Harness is the window as loaded, with no input yet: no message shown, the start frame on
// top and enabled, and only the welcome paragraphs of the centre panel visible.
void FormQnWindowTest::startUpShowsTheWelcomePage() {
    Harness h;
    QVERIFY(h.messages.empty());
    QVERIFY(h.control("FrameStart")->isVisible());
    QVERIFY(h.control("FrameStart")->isEnabled());
    for (const char* name : {"labelFirstPara", "labelSecondPara", "labelThirdPara"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
    }
    for (const char* name :
         {"Label6", "LabelInstruction1", "LabelInstruction2", "LabelInstruction3", "pictureStart",
          "picProdList", "LabelSuiteProd", "PictureHowToOrder", "FrameEnd", "FrameImageQN", "Option1",
          "Option2", "Option3", "Option4", "ImageQn1(0)", "ImageQn1(1)", "ButtonNext"}) {
        // None of the run's question, answer or end-page controls may show before a module is
        // chosen; QVERIFY2 names whichever control fails.
        QVERIFY2(!h.control(name)->isVisible(), name);
    }
    // Quit keeps its enabled look over its disabled look until a module is chosen.
    for (const char* name : {"ButtonQuit", "ButtonQuitDisabled", "ButtonSkip", "ButtonSkipDisabled"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
    }
    for (const char* name : {"ImageQn1(2)", "ImageQn1(3)", "ImageQn1(4)"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
        // The last three answer-mark slots are shown but hold no picture, so they draw nothing
        // until a mark is put into them.
        QVERIFY2(h.control<QLabel>(name)->pixmap().isNull(), name);
    }
    QVERIFY(h.control("ButtonNextDisabled")->isVisible());
    QCOMPARE(h.text("LabelBreadcrum1"), QStringLiteral("Module: Quor-vex 4.0"));
    QCOMPARE(h.text("LabelBreadcrum2"), QStringLiteral(" Difficulty Level: Medium"));
    // The countdown label already reads one minute while its timer, checked below, is still idle.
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
    // Medium is preselected to match the breadcrumb's difficulty text, though all three level
    // buttons stay disabled.
    QVERIFY(h.control<QRadioButton>("OptionAverage")->isChecked());
    for (int i = 1; i <= 4; ++i) {
        auto* option = h.control<QRadioButton>(QStringLiteral("Option%1").arg(i));
        // Each answer button's caption is its own object name until a question fills it; for
        // example, Option3 reads "Option3".
        QCOMPARE(option->text(), QStringLiteral("Option%1").arg(i));
        QVERIFY(!option->isChecked());
    }
    QVERIFY(!h.control("FrameOptions")->isEnabled());
    QVERIFY(h.control<QCheckBox>("CheckTimeConstraint")->isChecked());
    QVERIFY(!h.control<QCheckBox>("CheckShowAnswer")->isChecked());
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    auto* timer = h.control<QTimer>("Timer1");
    // One tick per 1000 ms makes each tick one second of the countdown; on the welcome page the
    // timer is idle.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
    QCOMPARE(h.form.Tag(), QString());
    QCOMPARE(h.game().score, 0);
    QCOMPARE(h.game().questionPosition, 0);
    // questionAttempted starts true, while score and position start at zero, before any question
    // has been shown.
    QVERIFY(h.game().questionAttempted);
}

void FormQnWindowTest::treeHoldsTheCatalogueWithItsGroupsOpen() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    // The whole catalogue hangs under a single top-level item.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(tree->selectedItems().isEmpty()); // the user has chosen no node yet
    int count = 0;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        const QString key = QString::fromUtf8(entry.key.data(), entry.key.size());
        // Each entry must have a node found by its key; QVERIFY2 prints the key of any that is
        // missing.
        QTreeWidgetItem* item = h.node(key);
        QVERIFY2(item != nullptr, qPrintable(key));
        QCOMPARE(item->text(0), QString::fromUtf8(entry.caption.data(), entry.caption.size()));
        // The parent's key is read from its UserRole data, so an entry whose node has no parent
        // item must carry an empty parent in the catalogue.
        const QString parent = item->parent() ? item->parent()->data(0, Qt::UserRole).toString() : QString();
        QCOMPARE(parent, QString::fromUtf8(entry.parent.data(), entry.parent.size()));
        // Leaf nodes pass at once; a node with children must already be expanded.
        QVERIFY(item->childCount() == 0 || item->isExpanded()); // the modules show at start
        const QIcon icon = item->icon(0);
        // Each node's icon has two looks, checked at pixel (8, 8) of a 16 x 16 rendering: Normal
        // mode gives the tick colour and Selected mode the big tick colour.
        QCOMPARE(icon.pixmap(16, 16, QIcon::Normal).toImage().pixelColor(8, 8), tickColour());
        QCOMPARE(icon.pixmap(16, 16, QIcon::Selected).toImage().pixelColor(8, 8), bigTickColour());
        ++count;
    }
    // Pins the catalogue at 36 entries, so an added or dropped entry fails here as well as in the
    // loop.
    QCOMPARE(count, 36);
    // Siblings keep the catalogue's order.
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QStringList under;
    for (int i = 0; i < root->childCount(); ++i) {
        under << root->child(i)->text(0);
    }
    // Only the root's direct children are compared, in the order the tree holds them.
    QCOMPARE(under,
             (QStringList{"Maths", "Data Interpretation", "Reasoning", "Verbal", "Test", "How to Order"}));
}

// The program hands the window its question bank: the load step fills that one and the game asks from it.
void FormQnWindowTest::loadStepFillsTheBankItIsGiven() {
    Harness h;
    // The bank already holds this question text at row (1, 1, 0) before any run starts.
    QCOMPARE(h.bank.cell(1, 1, 0, FieldQuestion), "992*810");
    h.startRun("m1");
    // Compares addresses, not contents: the row the game shows is the very row inside h.bank, not
    // a copy of it.
    QCOMPARE(h.game().rowOnScreen(), &h.bank.row(1, 1, 0));
}

void FormQnWindowTest::disabledHotSpotKeepsItsClickFromWhatLiesBeneath() {
    // A bare window rather than the harness, so only the two overlapping labels take part.
    QWidget window;
    window.resize(200, 100);
    auto* beneath = new ClickableLabel(&window);
    beneath->setGeometry(10, 10, 100, 40);
    // Made second, so Qt stacks it above its earlier sibling; the two overlap over x 30..109, y
    // 20..49.
    auto* above = new ClickableLabel(&window);
    above->setGeometry(30, 20, 100, 40);
    QSignalSpy beneathClicks(beneath, &ClickableLabel::clicked);
    QSignalSpy aboveClicks(above, &ClickableLabel::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // (60, 35) lies in the overlap, so the enabled upper label takes the click there.
    const QPoint shared(60, 35);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(aboveClicks.count(), 1);
    // Disabled, the upper label still covers the lower one at that point: the second click reaches
    // neither, as the unchanged counts show.
    above->setEnabled(false);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(aboveClicks.count(), 1);
    QCOMPARE(beneathClicks.count(), 0);
    // (15, 15) lies only in the lower label, which shows it still takes clicks where nothing
    // covers it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(beneathClicks.count(), 1);
}

void FormQnWindowTest::controlsUnderTheStartFrameTakeNoClick_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("Next") << "ButtonNext";
    QTest::addRow("Next, disabled look") << "ButtonNextDisabled";
    QTest::addRow("Skip") << "ButtonSkip";
    QTest::addRow("Quit") << "ButtonQuit";
}

// Outside a run nothing guards Skip but the frame that lies over it.
void FormQnWindowTest::controlsUnderTheStartFrameTakeNoClick() {
    QFETCH(QString, button);
    Harness h;
    QWidget* target = h.control(button);
    // Maps the button's origin into the form's coordinates so its centre can be tested against
    // FrameStart; a button at (5, 5) inside a panel at (100, 200) lands at (105, 205).
    const QRect area(target->mapTo(&h.form, QPoint(0, 0)), target->size());
    const QPoint point = area.center();
    // Checks the premise first: if FrameStart did not cover the button, the click below would not
    // test the frame.
    QVERIFY(h.control("FrameStart")->geometry().contains(point));
    h.clickAt(point);
    // No message, no countdown, no skip counted and the start frame still shown: the click reached
    // nothing.
    QVERIFY(h.messages.empty());
    QVERIFY(!h.ticking());
    QCOMPARE(h.game().skippedCount, 0);
    QVERIFY(h.control("FrameStart")->isVisible());
}

void FormQnWindowTest::exitQuestionAnsweredNo_data() {
    // An empty hotSpot means no click at all: the test calls close() on the window directly.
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

void FormQnWindowTest::exitQuestionAnsweredNo() {
    QFETCH(QString, hotSpot);
    QFETCH(bool, inRun);
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    if (inRun) {
        h.startRun("m1");
        // One tick by hand, then a check that the countdown runs, so both the pause while asking
        // and the resume after No can be seen.
        h.form.Timer1_Timer();
        QVERIFY(h.ticking());
    }
    // Kept to show the question neither lost nor added a second on the clock.
    const QString time = h.text("LabelTime");
    bool tickingWhileAsked = true;
    // Replaces the harness's hook so that, at the moment the question is shown, it can record
    // whether the countdown was still running; it always answers No.
    h.form.setMessageHook([&](const QString& text, MessageButtons buttons) {
        h.messages.push_back({text, buttons});
        tickingWhileAsked = h.ticking();
        return MessageResult::No;
    });
    if (hotSpot.isEmpty()) {
        // QWidget::close returns false when the close event is ignored, so a refused close reads
        // as false here.
        QVERIFY(!h.form.close());
    } else {
        h.click(hotSpot);
    }
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to Exit the Game?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::YesNo);
    // The countdown was paused while the question was open, and after No it runs again only if a
    // run had it running.
    QVERIFY(!tickingWhileAsked);
    QCOMPARE(h.ticking(), inRun);
    QCOMPARE(h.text("LabelTime"), time);
    QVERIFY(h.form.isVisible());
    QCOMPARE(leaving.count(), 0);
}

void FormQnWindowTest::exitQuestionAnsweredYesHidesAndSignals() {
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    h.startRun("m1");
    // One Yes, queued for the single question the Exit click should raise.
    h.answers = {MessageResult::Yes};
    h.click("ButtonExit");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QVERIFY(!h.form.isVisible());
    QCOMPARE(leaving.count(), 1);
    // After Yes the countdown is stopped as well as the window hidden.
    QVERIFY(!h.ticking());
    // Hidden, not destroyed: the run's state is still there.
    QVERIFY(!h.control("FrameStart")->isVisible());
    QCOMPARE(h.game().questionPosition, 0);
}

// A close asked for while the exit question is open asks nothing more and closes nothing; once the
// user has said Yes, the window may close.
void FormQnWindowTest::closedFromOutsideLeavesOnlyThroughTheExitQuestion() {
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    h.startRun("m1");
    bool closeWhileAsked = true;
    bool closedWhileAsked = false;
    // Two replies in order: No to the close box's question, Yes to the later outside close.
    h.answers = {MessageResult::No, MessageResult::Yes};
    h.form.setMessageHook([&](const QString& text, MessageButtons buttons) {
        h.messages.push_back({text, buttons});
        // std::exchange returns true once and leaves false behind, so the nested close() is tried
        // only inside the first question.
        if (std::exchange(closeWhileAsked, false)) {
            // This close arrives while the exit question is still open; it must return false and
            // raise no second question.
            closedWhileAsked = h.form.close();
        }
        const MessageResult answer = h.answers.front();
        h.answers.pop_front();
        return answer;
    });
    h.click("LabelMainClose");
    QCOMPARE(h.messages.size(), std::size_t{1});
    // Still one message: the nested close neither asked again nor closed the window.
    QVERIFY(!closedWhileAsked);
    QVERIFY(h.form.isVisible());
    QVERIFY(h.ticking());

    // The outside close asks again, and its Yes hides the window and signals, yet close() still
    // reports false because this close event itself is refused.
    QVERIFY(!h.form.close());
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(h.messages[1].text, QStringLiteral("Do you really want to Exit the Game?"));
    QVERIFY(!h.form.isVisible());
    QCOMPARE(leaving.count(), 1);
    // With Yes already given, a further close goes through at once, with no third question and no
    // second signal.
    QVERIFY(h.form.close());
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(leaving.count(), 1);
}

// The skin draws its close and minimise boxes under their hot spots, wholly inside the outline: no
// corner or strip cuts them. A click on the middle of the close box reaches the close hot spot.
void FormQnWindowTest::closeBoxAsDrawnAsksTheExitQuestion() {
    Harness h;
    // Intersecting the outline with a hot spot gives back the whole spot only when the spot lies
    // wholly inside, so equality means no part of the box is cut away.
    const QRegion outline = roundedOutlineRegion(h.form.width(), h.form.height());
    for (const char* box : {"LabelMainClose", "LabelMainMinimize"}) {
        const QRect spot = h.control(box)->geometry();
        QCOMPARE(outline.intersected(spot), QRegion(spot));
    }
    const QPoint drawnBox = h.control("LabelMainClose")->geometry().center();
    // The topmost child at the box's centre is the close hot spot itself, so no other control sits
    // over it.
    QCOMPARE(h.form.childAt(drawnBox), h.control("LabelMainClose"));
    // No keeps the window open after the single question.
    h.answers = {MessageResult::No};
    h.clickAt(drawnBox);
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to Exit the Game?"));
}

// Wherever no control lies over it, the window shows the skin picture exactly as stored.
void FormQnWindowTest::skinShowsWhereNoControlCoversIt() {
    Harness h;
    // Both images are brought to RGB32 so pixel() returns comparable values whatever formats the
    // file and the grab use.
    const QImage skin = QImage(QStringLiteral(":/pictures/skin.bmp")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!skin.isNull());
    const QImage shown = h.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    // Samples every seventh pixel in each direction over the area both images share, skipping
    // points that any child widget covers.
    for (int y = 0; y < std::min(shown.height(), skin.height()); y += 7) {
        for (int x = 0; x < std::min(shown.width(), skin.width()); x += 7) {
            if (h.form.childAt(x, y) == nullptr) {
                QCOMPARE(shown.pixel(x, y), skin.pixel(x, y));
                ++compared;
            }
        }
    }
    // A floor on the number of samples, so the test cannot pass by comparing almost nothing.
    QVERIFY(compared > 100);
}

void FormQnWindowTest::minimisePausesOnlyARunningCountdown_data() {
    QTest::addColumn<bool>("inRun");
    QTest::addRow("in a run") << true;
    QTest::addRow("welcome page") << false;
}

void FormQnWindowTest::minimisePausesOnlyARunningCountdown() {
    QFETCH(bool, inRun);
    Harness h;
    if (inRun) {
        h.startRun("m1");
        // A tick by hand first, so the run's countdown is running when the window is minimised.
        h.form.Timer1_Timer();
    }
    const QString time = h.text("LabelTime");
    h.click("LabelMainMinimize");
    QVERIFY(h.form.isMinimized());
    QVERIFY(!h.ticking());
    // Tag reads Minimized only when a running countdown was paused; on the welcome page nothing
    // was paused and it stays empty.
    QCOMPARE(h.form.Tag(), inRun ? QStringLiteral("Minimized") : QString());
    h.form.showNormal();
    QVERIFY(!h.form.isMinimized());
    // Restoring clears the Tag and restarts the countdown only where it had been running; the
    // unchanged time shows no second passed while minimised.
    QCOMPARE(h.form.Tag(), QString());
    QCOMPARE(h.ticking(), inRun);
    QCOMPARE(h.text("LabelTime"), time);
}

void FormQnWindowTest::draggingTheCaptionBarMovesTheWindow() {
    Harness h;
    const QPoint before = h.form.pos();
    // (400, 30) is a bare spot of the caption bar, with no child widget there to take the press.
    const QPoint grip(400, 30);
    QVERIFY(h.form.childAt(grip) == nullptr);
    QTest::mousePress(h.form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(h.form.windowHandle(), grip + QPoint(40, 25));
    // The window has followed the pointer, which lies over the same spot of it again.
    QTest::mouseRelease(h.form.windowHandle(), Qt::LeftButton, {}, grip);
    // QTRY_COMPARE retries until its timeout, since the new window position can be reported later
    // than the mouse events.
    QTRY_COMPARE(h.form.pos(), before + QPoint(40, 25));
}

void FormQnWindowTest::missingPicturesShowPlaceholders() {
    Harness h;
    // An empty folder makes every picture lookup fail for the window built below.
    QTemporaryDir empty;
    ImageFiles::setImagesFolder(empty.path());
    {
        // A separate window, built after the folder change and destroyed at the closing brace
        // before the folder is restored, so all its pictures are looked up in the empty folder.
        MainWindowHarness bareWindow(h.random);
        FormQn& bare = bareWindow.form;
        std::vector<ShownMessage> shown;
        // Answers any message with Ok and records it, so the final check can show that missing
        // pictures raised none.
        bare.setMessageHook([&](const QString& text, MessageButtons buttons) {
            shown.push_back({text, buttons});
            return MessageResult::Ok;
        });
        QTreeWidgetItem* root = bare.findChild<QTreeWidget*>("TreeViewModules")->topLevelItem(0);
        // The root's icon still renders at 16 x 16 with no file behind it.
        QCOMPARE(root->icon(0).pixmap(16, 16).size(), QSize(16, 16));
        bare.DisplayImage(0, "right.jpg");
        auto* mark = bare.findChild<QLabel*>("ImageQn1(0)");
        // A child reports visible only if its window is shown too, so the check also accepts a
        // window that is not shown.
        QVERIFY(mark->isVisible() || !bare.isVisible());
        QVERIFY(!mark->pixmap().isNull());
        // The placeholder is made to the mark's own size.
        QCOMPARE(mark->pixmap().size(), mark->size());
        bare.display(DisplayedQuestion{true, "DIQn1.jpg", {"1", "2", "3", "4"}});
        auto* picture = bare.findChild<QLabel*>("ImageQn");
        QVERIFY(!picture->pixmap().isNull());
        // isHidden rather than isVisible: the form must have shown the frame even if the window
        // itself is not on screen.
        QVERIFY(!bare.findChild<QFrame*>("FrameImageQN")->isHidden());
        bare.LabelHere_MouseMove();
        // Without the icon file the link falls back to the standard pointing hand.
        QCOMPARE(bare.findChild<QLabel*>("LabelHere")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(shown.empty());
    }
    // Points the shared folder setting back at the harness's pictures, since it is set through a
    // static call.
    ImageFiles::setImagesFolder(h.images.path());
}

// Every call reads its file again, so a picture changed on disk shows at the next call.
void FormQnWindowTest::picturesAreReadAgainOnEveryCall() {
    Harness h;
    // The first read shows the stock wrong-answer colour.
    h.form.DisplayImage(1, "wrong.jpg");
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), wrongColour());
    const QColor changed(0x40, 0x10, 0x90);
    // Overwrites the same file with a 25 x 25 picture in a new colour; the next call must show it,
    // so no earlier read may be kept.
    QVERIFY(writePicture(h.images.path(), "wrong.jpg", {25, 25}, changed));
    h.form.DisplayImage(1, "wrong.jpg");
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), changed);
}

void FormQnWindowTest::linkCursorComesFromTheIconFile() {
    Harness h;
    auto* link = h.control<ClickableLabel>("LabelHere");
    // Before the pointer moves over it, the link shows the standard pointing hand.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    h.form.Hide_startFrame(); // the start frame lies over the end frame
    h.form.setFrameEndVisible(true);
    // The pointer is moved over the link, now reachable with the end frame shown; the bitmap
    // cursor is expected only after this move.
    QTest::mouseMove(h.form.windowHandle(), h.clickPoint(link));
    // Delivers the queued move so the cursor change is made before it is checked.
    QCoreApplication::processEvents();
    QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    // Pixel (16, 16) of the bitmap cursor must carry the colour the icon file holds.
    QCOMPARE(link->cursor().pixmap().toImage().pixelColor(16, 16), cursorColour());
}

// QTEST_MAIN supplies main, creating the application and running every test slot; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(FormQnWindowTest)
#include "FormQnWindowTest.moc"
