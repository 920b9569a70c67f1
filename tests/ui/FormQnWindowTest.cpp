// The main window as laid out and as loaded: its controls, their stacking, the welcome state,
// leaving, minimising and moving.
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

using namespace FormQnTesting;

namespace {

// A layout in twips as the screen shows it: 15 twips to a pixel, to the nearest pixel.
int px(int twips) {
    return (twips + 7) / 15;
}
QRect pixels(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QStringList stackedTopFirst(QWidget* container, const QStringList& names) {
    QStringList order;
    const QObjectList children = container->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (names.contains((*it)->objectName()) && (*it)->isWidgetType()) {
            order << (*it)->objectName();
        }
    }
    return order;
}

} // namespace

class FormQnWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void windowIsFramelessShapedAndCentred();
    void controlLayout_data();
    void controlLayout();
    void controlLooks_data();
    void controlLooks();
    void stackingFollowsTheLayoutOrder_data();
    void stackingFollowsTheLayoutOrder();
    void startUpShowsTheWelcomePage();
    void treeHoldsTheCatalogueUnexpanded();
    void disabledHotSpotKeepsItsClickFromWhatLiesBeneath();
    void controlsUnderTheStartFrameTakeNoClick_data();
    void controlsUnderTheStartFrameTakeNoClick();
    void exitQuestionAnsweredNo_data();
    void exitQuestionAnsweredNo();
    void exitQuestionAnsweredYesHidesAndSignals();
    void minimisePausesOnlyARunningCountdown_data();
    void minimisePausesOnlyARunningCountdown();
    void draggingTheCaptionBarMovesTheWindow();
    void missingPicturesShowPlaceholders();
    void picturesAreReadAgainOnEveryCall();
    void linkCursorComesFromTheIconFile();
};

void FormQnWindowTest::windowIsFramelessShapedAndCentred() {
    Harness h;
    QVERIFY(h.exposed);
    QCOMPARE(h.form.size(), QSize(798, 593));
    QVERIFY(h.form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(h.form.windowType(), Qt::Window); // a tool window would have no task-bar button
    QCOMPARE(h.form.windowTitle(), QStringLiteral("Quor-vex 4.0"));
    QCOMPARE(h.form.mask(), roundedOutlineRegion(798, 593));
    const QRect screen = h.form.screen()->availableGeometry();
    QVERIFY(qAbs(h.form.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(h.form.geometry().center().y() - screen.center().y()) <= 1);
}

void FormQnWindowTest::controlLayout_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    auto row = [](const char* name, const char* container, QRect geometry) {
        QTest::addRow("%s", name) << QString::fromLatin1(container) << geometry;
    };
    row("CheckTimeConstraint", "FormQn", pixels(120, 6240, 3255, 375));
    row("CheckShowAnswer", "FormQn", pixels(120, 6000, 3255, 255));
    row("FrameStart", "FormQn", pixels(3585, 2040, 8270, 6160));
    row("pictureStart", "FrameStart", pixels(3840, 3690, 1585, 375));
    row("picProdList", "FrameStart", pixels(30, 840, 8190, 4410));
    row("PictureHowToOrder", "FrameStart", pixels(720, 360, 6975, 5535));
    row("LabelSuiteProd", "FrameStart", pixels(2280, 480, 3975, 495));
    row("labelThirdPara", "FrameStart", pixels(600, 4080, 6255, 615));
    row("Label6", "FrameStart", pixels(2880, 1680, 3615, 495));
    row("LabelInstruction1", "FrameStart", pixels(2400, 2280, 3495, 495));
    row("LabelInstruction2", "FrameStart", pixels(2400, 3000, 4335, 495));
    row("LabelInstruction3", "FrameStart", pixels(2400, 3720, 2055, 375));
    row("labelFirstPara", "FrameStart", pixels(600, 1200, 6615, 855));
    row("labelSecondPara", "FrameStart", pixels(600, 2280, 6495, 1575));
    row("FrameImageQN", "FormQn", pixels(3600, 2040, 8270, 4815));
    row("ImageQn", "FrameImageQN", pixels(0, 120, 9105, 5805));
    row("FrameEnd", "FormQn", pixels(3585, 2040, 8270, 6160));
    row("LabelHere", "FrameEnd", pixels(5160, 3000, 1335, 375));
    row("Label1", "FrameEnd", pixels(2640, 3000, 2655, 375));
    row("FrameOptions", "FormQn", pixels(3620, 7140, 8220, 495));
    row("Option4", "FrameOptions", pixels(6150, 120, 1935, 240));
    row("Option3", "FrameOptions", pixels(4360, 120, 1695, 240));
    row("Option2", "FrameOptions", pixels(2570, 120, 1695, 240));
    row("Option1", "FrameOptions", pixels(660, 120, 1815, 240));
    row("OptionComplex", "FormQn", pixels(120, 4920, 3135, 375));
    row("OptionAverage", "FormQn", pixels(120, 4620, 3135, 375));
    row("OptionSimple", "FormQn", pixels(120, 4320, 3135, 375));
    row("TextHints", "FormQn", pixels(120, 7170, 3220, 1095));
    row("FrameQn", "FormQn", pixels(3600, 2040, 8250, 4935));
    row("LabelQn1", "FrameQn", pixels(75, 240, 8100, 1935));
    row("LabelQn", "FrameQn", pixels(75, 2160, 8100, 2655));
    row("TreeViewModules", "FormQn", pixels(120, 1040, 3240, 2715));
    row("LabelMainClose", "FormQn", pixels(11760, 240, 255, 135));
    row("LabelMainMinimize", "FormQn", pixels(11520, 240, 255, 255));
    row("Label3", "FormQn", pixels(8040, 8520, 1575, 255));
    row("LabelBreadcrum2", "FormQn", pixels(3600, 1080, 8175, 255));
    row("LabelBreadcrum1", "FormQn", pixels(3600, 795, 8175, 375));
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("ImageQn1(%d)", i)
            << QStringLiteral("FormQn") << pixels(4560 + 480 * i, 1635, 375, 375);
    }
    row("LabelScore", "FormQn", pixels(8400, 1680, 735, 255));
    row("LabelTime", "FormQn", pixels(10680, 1680, 855, 255));
    row("LabelHighScores", "FormQn", pixels(6120, 8520, 1455, 255));
    row("ButtonQuit", "FormQn", pixels(8490, 7790, 1740, 315));
    row("ButtonQuitDisabled", "FormQn", pixels(9120, 7800, 690, 315));
    row("ButtonSkip", "FormQn", pixels(6600, 7790, 1740, 315));
    row("ButtonSkipDisabled", "FormQn", pixels(7080, 7800, 690, 315));
    row("ButtonNext", "FormQn", pixels(4710, 7790, 1740, 315));
    row("ButtonNextDisabled", "FormQn", pixels(5280, 7800, 690, 315));
    row("ButtonExit", "FormQn", pixels(9960, 8400, 1455, 375));
}

void FormQnWindowTest::controlLayout() {
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    Harness h;
    QWidget* control = h.control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), geometry);
}

void FormQnWindowTest::controlLooks_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("back"); // invalid: transparent or the desktop's
    QTest::addColumn<QColor>("text"); // invalid: the desktop's
    const QColor none;
    const QColor gold(0x87, 0x67, 0x00);
    const QColor strip(0xD8, 0xE0, 0xE3);
    const QColor level(0xEA, 0xED, 0xDC);
    const QColor paper(0xF5, 0xF4, 0xEB);
    QTest::addRow("CheckTimeConstraint") << "Arial" << 9.75 << false << paper << none;
    QTest::addRow("labelFirstPara") << "Georgia" << 9.75 << true << none << gold;
    QTest::addRow("LabelSuiteProd") << "Georgia" << 9.75 << true << none << gold;
    QTest::addRow("LabelInstruction2") << "Verdana" << 11.25 << true << none << gold;
    QTest::addRow("LabelHere") << "Verdana" << 11.25 << true << none << QColor(0x00, 0x00, 0xC0);
    QTest::addRow("Label1") << "Verdana" << 11.25 << true << none << gold;
    QTest::addRow("Option3") << "Verdana" << 8.25 << false << strip << none;
    QTest::addRow("OptionAverage") << "Arial" << 9.75 << false << level << none;
    QTest::addRow("TextHints") << "Arial" << 9.75 << false << paper << none;
    QTest::addRow("LabelQn") << "Verdana" << 15.75 << false << QColor(Qt::white) << none;
    QTest::addRow("LabelQn1") << "Verdana" << 15.75 << false << QColor(Qt::white) << none;
    QTest::addRow("TreeViewModules") << "Arial" << 9.75 << false << none << none;
    QTest::addRow("LabelBreadcrum1") << "Arial" << 9.75 << true << strip << QColor(0x33, 0x33, 0x66);
    QTest::addRow("LabelBreadcrum2") << "Arial" << 9.75 << false << strip << QColor(0x33, 0x33, 0x66);
    QTest::addRow("LabelScore") << "Verdana" << 9.75 << true << level << none;
    QTest::addRow("LabelTime") << "Verdana" << 9.75 << true << level << none;
}

void FormQnWindowTest::controlLooks() {
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    Harness h;
    QWidget* control = h.control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    if (back.isValid()) {
        QVERIFY(control->autoFillBackground() || qobject_cast<QPlainTextEdit*>(control) != nullptr);
        const QPalette::ColorRole role =
            qobject_cast<QPlainTextEdit*>(control) != nullptr ? QPalette::Base : QPalette::Window;
        QCOMPARE(control->palette().color(role), back);
    } else if (qobject_cast<QLabel*>(control) != nullptr) {
        QVERIFY(!control->autoFillBackground());
    }
    if (text.isValid()) {
        QCOMPARE(control->palette().color(QPalette::WindowText), text);
    }
}

void FormQnWindowTest::stackingFollowsTheLayoutOrder_data() {
    QTest::addColumn<QStringList>("topFirst");
    // Frames, picture boxes, options, check boxes, the text box and the tree first, each group in
    // layout order.
    QTest::addRow("FormQn") << QStringList{"CheckTimeConstraint",
                                           "CheckShowAnswer",
                                           "FrameStart",
                                           "FrameImageQN",
                                           "FrameEnd",
                                           "FrameOptions",
                                           "OptionComplex",
                                           "OptionAverage",
                                           "OptionSimple",
                                           "TextHints",
                                           "FrameQn",
                                           "TreeViewModules",
                                           "LabelMainClose",
                                           "LabelMainMinimize",
                                           "Label3",
                                           "LabelBreadcrum2",
                                           "LabelBreadcrum1",
                                           "ImageQn1(0)",
                                           "ImageQn1(1)",
                                           "ImageQn1(2)",
                                           "ImageQn1(3)",
                                           "ImageQn1(4)",
                                           "LabelScore",
                                           "LabelTime",
                                           "LabelHighScores",
                                           "ButtonQuit",
                                           "ButtonQuitDisabled",
                                           "ButtonSkip",
                                           "ButtonSkipDisabled",
                                           "ButtonNext",
                                           "ButtonNextDisabled",
                                           "ButtonExit"};
    QTest::addRow("FrameStart") << QStringList{"pictureStart",      "picProdList",       "PictureHowToOrder",
                                               "LabelSuiteProd",    "labelThirdPara",    "Label6",
                                               "LabelInstruction1", "LabelInstruction2", "LabelInstruction3",
                                               "labelFirstPara",    "labelSecondPara"};
    QTest::addRow("FrameEnd") << QStringList{"LabelHere", "Label1"};
    QTest::addRow("FrameOptions") << QStringList{"Option4", "Option3", "Option2", "Option1"};
    QTest::addRow("FrameQn") << QStringList{"LabelQn1", "LabelQn"};
}

void FormQnWindowTest::stackingFollowsTheLayoutOrder() {
    QFETCH(QStringList, topFirst);
    Harness h;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget* container = name == "FormQn" ? &h.form : h.control(name);
    QCOMPARE(stackedTopFirst(container, topFirst), topFirst);
}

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
        QVERIFY2(!h.control(name)->isVisible(), name);
    }
    // Quit keeps its enabled look over its disabled look until a module is chosen.
    for (const char* name : {"ButtonQuit", "ButtonQuitDisabled", "ButtonSkip", "ButtonSkipDisabled"}) {
        QVERIFY2(h.control(name)->isVisible(), name);
    }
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
    for (int i = 1; i <= 4; ++i) {
        auto* option = h.control<QRadioButton>(QStringLiteral("Option%1").arg(i));
        QCOMPARE(option->text(), QStringLiteral("Option%1").arg(i));
        QVERIFY(!option->isChecked());
    }
    QVERIFY(!h.control("FrameOptions")->isEnabled());
    QVERIFY(h.control<QCheckBox>("CheckTimeConstraint")->isChecked());
    QVERIFY(!h.control<QCheckBox>("CheckShowAnswer")->isChecked());
    QVERIFY(h.control("TreeViewModules")->isEnabled());
    auto* timer = h.control<QTimer>("Timer1");
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
    QCOMPARE(h.form.Tag(), QString());
    QCOMPARE(h.game().score, 0);
    QCOMPARE(h.game().questionPosition, 0);
    QVERIFY(h.game().questionAttempted);
}

void FormQnWindowTest::treeHoldsTheCatalogueUnexpanded() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(tree->currentItem() == nullptr);
    QVERIFY(tree->selectedItems().isEmpty());
    int count = 0;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        const QString key = QString::fromUtf8(entry.key.data(), entry.key.size());
        QTreeWidgetItem* item = h.node(key);
        QVERIFY2(item != nullptr, qPrintable(key));
        QCOMPARE(item->text(0), QString::fromUtf8(entry.caption.data(), entry.caption.size()));
        const QString parent = item->parent() ? item->parent()->data(0, Qt::UserRole).toString() : QString();
        QCOMPARE(parent, QString::fromUtf8(entry.parent.data(), entry.parent.size()));
        QVERIFY(!item->isExpanded());
        const QIcon icon = item->icon(0);
        QCOMPARE(icon.pixmap(16, 16, QIcon::Normal).toImage().pixelColor(8, 8), tickColour());
        QCOMPARE(icon.pixmap(16, 16, QIcon::Selected).toImage().pixelColor(8, 8), bigTickColour());
        ++count;
    }
    QCOMPARE(count, 36);
    // Siblings keep the catalogue's order.
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QStringList under;
    for (int i = 0; i < root->childCount(); ++i) {
        under << root->child(i)->text(0);
    }
    QCOMPARE(under,
             (QStringList{"Maths", "Data Interpretation", "Reasoning", "Verbal", "Test", "How to Order"}));
}

void FormQnWindowTest::disabledHotSpotKeepsItsClickFromWhatLiesBeneath() {
    QWidget window;
    window.resize(200, 100);
    auto* beneath = new ClickableLabel(&window);
    beneath->setGeometry(10, 10, 100, 40);
    auto* above = new ClickableLabel(&window);
    above->setGeometry(30, 20, 100, 40);
    QSignalSpy beneathClicks(beneath, &ClickableLabel::clicked);
    QSignalSpy aboveClicks(above, &ClickableLabel::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint shared(60, 35);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(aboveClicks.count(), 1);
    above->setEnabled(false);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, shared);
    QCOMPARE(aboveClicks.count(), 1);
    QCOMPARE(beneathClicks.count(), 0);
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
    const QRect area(target->mapTo(&h.form, QPoint(0, 0)), target->size());
    const QPoint point = area.center();
    QVERIFY(h.control("FrameStart")->geometry().contains(point));
    h.clickAt(point);
    QVERIFY(h.messages.empty());
    QVERIFY(!h.ticking());
    QCOMPARE(h.game().skippedCount, 0);
    QVERIFY(h.control("FrameStart")->isVisible());
}

void FormQnWindowTest::exitQuestionAnsweredNo_data() {
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<bool>("inRun");
    QTest::addRow("Exit, welcome page") << "ButtonExit" << false;
    QTest::addRow("close box, welcome page") << "LabelMainClose" << false;
    QTest::addRow("Exit, in a run") << "ButtonExit" << true;
    QTest::addRow("close box, in a run") << "LabelMainClose" << true;
}

void FormQnWindowTest::exitQuestionAnsweredNo() {
    QFETCH(QString, hotSpot);
    QFETCH(bool, inRun);
    Harness h;
    QSignalSpy leaving(&h.form, &FormQn::exitConfirmed);
    if (inRun) {
        h.startRun("m1");
        h.form.Timer1_Timer();
        QVERIFY(h.ticking());
    }
    const QString time = h.text("LabelTime");
    bool tickingWhileAsked = true;
    h.form.setMessageHook([&](const QString& text, MessageButtons buttons) {
        h.messages.push_back({text, buttons});
        tickingWhileAsked = h.ticking();
        return MessageResult::No;
    });
    h.click(hotSpot);
    QCOMPARE(h.messages.size(), std::size_t{1});
    QCOMPARE(h.messages[0].text, QStringLiteral("Do you really want to Exit the Game?"));
    QCOMPARE(h.messages[0].buttons, MessageButtons::YesNo);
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
    h.answers = {MessageResult::Yes};
    h.click("ButtonExit");
    QCOMPARE(h.messages.size(), std::size_t{1});
    QVERIFY(!h.form.isVisible());
    QCOMPARE(leaving.count(), 1);
    QVERIFY(!h.ticking());
    // Hidden, not destroyed: the run's state is still there.
    QVERIFY(!h.control("FrameStart")->isVisible());
    QCOMPARE(h.game().questionPosition, 0);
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
        h.form.Timer1_Timer();
    }
    const QString time = h.text("LabelTime");
    h.click("LabelMainMinimize");
    QVERIFY(h.form.isMinimized());
    QVERIFY(!h.ticking());
    QCOMPARE(h.form.Tag(), inRun ? QStringLiteral("Minimized") : QString());
    h.form.showNormal();
    QVERIFY(!h.form.isMinimized());
    QCOMPARE(h.form.Tag(), QString());
    QCOMPARE(h.ticking(), inRun);
    QCOMPARE(h.text("LabelTime"), time);
}

void FormQnWindowTest::draggingTheCaptionBarMovesTheWindow() {
    Harness h;
    const QPoint before = h.form.pos();
    const QPoint grip(400, 30);
    QVERIFY(h.form.childAt(grip) == nullptr);
    QTest::mousePress(h.form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(h.form.windowHandle(), grip + QPoint(40, 25));
    // The window has followed the pointer, which lies over the same spot of it again.
    QTest::mouseRelease(h.form.windowHandle(), Qt::LeftButton, {}, grip);
    QTRY_COMPARE(h.form.pos(), before + QPoint(40, 25));
}

void FormQnWindowTest::missingPicturesShowPlaceholders() {
    Harness h;
    QTemporaryDir empty;
    ImageFiles::setImagesFolder(empty.path());
    {
        FormQn bare(&h.random);
        std::vector<ShownMessage> shown;
        bare.setMessageHook([&](const QString& text, MessageButtons buttons) {
            shown.push_back({text, buttons});
            return MessageResult::Ok;
        });
        QTreeWidgetItem* root = bare.findChild<QTreeWidget*>("TreeViewModules")->topLevelItem(0);
        QCOMPARE(root->icon(0).pixmap(16, 16).size(), QSize(16, 16));
        bare.DisplayImage(0, "right.jpg");
        auto* mark = bare.findChild<QLabel*>("ImageQn1(0)");
        QVERIFY(mark->isVisible() || !bare.isVisible());
        QVERIFY(!mark->pixmap().isNull());
        QCOMPARE(mark->pixmap().size(), mark->size());
        bare.display(DisplayedQuestion{true, "DIQn1.jpg", {"1", "2", "3", "4"}});
        auto* picture = bare.findChild<QLabel*>("ImageQn");
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(!bare.findChild<QFrame*>("FrameImageQN")->isHidden());
        bare.LabelHere_MouseMove();
        QCOMPARE(bare.findChild<QLabel*>("LabelHere")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(shown.empty());
    }
    ImageFiles::setImagesFolder(h.images.path());
}

// Every call reads its file again, so a picture changed on disk shows at the next call.
void FormQnWindowTest::picturesAreReadAgainOnEveryCall() {
    Harness h;
    h.form.DisplayImage(1, "wrong.jpg");
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), wrongColour());
    const QColor changed(0x40, 0x10, 0x90);
    QVERIFY(writePicture(h.images.path(), "wrong.jpg", {25, 25}, changed));
    h.form.DisplayImage(1, "wrong.jpg");
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), changed);
}

void FormQnWindowTest::linkCursorComesFromTheIconFile() {
    Harness h;
    auto* link = h.control<ClickableLabel>("LabelHere");
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    h.form.Hide_startFrame(); // the start frame lies over the end frame
    h.form.setFrameEndVisible(true);
    QTest::mouseMove(h.form.windowHandle(), h.clickPoint(link));
    QCoreApplication::processEvents();
    QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().pixmap().toImage().pixelColor(16, 16), cursorColour());
}

QTEST_MAIN(FormQnWindowTest)
#include "FormQnWindowTest.moc"
