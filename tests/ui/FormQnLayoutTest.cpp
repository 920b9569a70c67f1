// The main window as laid out: its outline, every control's place, look and stacking.
#include "FormQnLayout.h"
#include "FormQnTesting.h"
#include "LayoutQt.h"

#include <QPlainTextEdit>

using namespace FormQnTesting;

namespace {

// Walks the container's children from last to first and keeps the widgets whose names are in the
// list. Raising a Qt widget moves it to the end of its parent's child list, so this order lists
// the topmost widget first. For example, children [A, B, C] with names {A, C} give [C, A]. A
// listed name with no matching child is dropped, so a missing widget shows up as a shorter list in
// the comparison.
QStringList stackedTopFirst(QWidget* container, const QStringList& names) {
    QStringList order;
    const QObjectList children = container->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        // The isWidgetType test keeps out non-widget children, such as layouts or timers, that
        // might carry one of the listed names.
        if (names.contains((*it)->objectName()) && (*it)->isWidgetType()) {
            order << (*it)->objectName();
        }
    }
    return order;
}

} // namespace

class FormQnLayoutTest : public QObject {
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
};

// Checks the window's size against the layout table, its frameless flag, title and rounded mask,
// and that it sits centred on the screen's available area. The one-pixel tolerance on each axis
// allows for rounding when an odd leftover width or height is split in two.
void FormQnLayoutTest::windowIsFramelessShapedAndCentred() {
    Harness h;
    QVERIFY(h.exposed);
    const QSize size = LayoutQt::size(Layout::FormQn::window);
    QCOMPARE(h.form.size(), size);
    QVERIFY(h.form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(h.form.windowType(), Qt::Window); // a tool window would have no task-bar button
    QCOMPARE(h.form.windowTitle(), QStringLiteral("Quor-vex 4.0"));
    // The mask must equal the outline built for the window's own width and height, so a size
    // change that leaves the old mask in place fails here.
    QCOMPARE(h.form.mask(), roundedOutlineRegion(size.width(), size.height()));
    const QRect screen = h.form.screen()->availableGeometry();
    QVERIFY(qAbs(h.form.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(h.form.geometry().center().y() - screen.center().y()) <= 1);
}

// Makes one row per entry in the layout table and tags it with the control's name. controlLayout
// then finds the widget through that tag, so every tag must match a widget's object name.
void FormQnLayoutTest::controlLayout_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    for (const Layout::Control& control : Layout::FormQn::controls) {
        QTest::addRow("%s", qPrintable(LayoutQt::name(control)))
            << LayoutQt::container(control) << LayoutQt::rect(control);
    }
}

void FormQnLayoutTest::controlLayout() {
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    Harness h;
    // The data tag is the control's object name, so a control missing from the window fails the
    // null check rather than crashing.
    QWidget* control = h.control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), container);
    // LabelHere may stand either at its layout x or just after the end of Label1's drawn text.
    // Every other part of its geometry must still match. For example, with a layout x of 200 and
    // the control at 215, shifting the geometry by -15 must give back the layout rectangle
    // exactly.
    if (control->objectName() == QStringLiteral("LabelHere")) {
        // The link follows its sentence, whose width depends on the face standing in for Verdana.
        auto* sentence = h.control<QLabel>("Label1");
        // The sentence's end is measured with the label's own font metrics, so it moves with
        // whatever face is actually used.
        const int sentenceEnd = sentence->x() + sentence->fontMetrics().horizontalAdvance(sentence->text());
        QVERIFY2(sentenceEnd <= control->x(), "the sentence runs on under the link");
        QVERIFY(control->x() == geometry.x() || control->x() == sentenceEnd);
        QCOMPARE(control->geometry().translated(geometry.x() - control->x(), 0), geometry);
        return;
    }
    QCOMPARE(control->geometry(), geometry);
}

// Gives the expected font family, point size, weight and colours for each control. The two colour
// columns are compared only when they are valid.
void FormQnLayoutTest::controlLooks_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("back"); // invalid: transparent or the desktop's
    QTest::addColumn<QColor>("text"); // invalid: the desktop's
    const QColor none;
    const QColor gold = LayoutQt::colour(Palette::gold);
    const QColor strip = LayoutQt::colour(Palette::strip);
    const QColor level = LayoutQt::colour(Palette::panel);
    const QColor paper = LayoutQt::colour(Palette::paper);
    const QColor slate = LayoutQt::colour(Palette::slate);
    QTest::addRow("CheckTimeConstraint") << "Arial" << 9.75 << false << paper << none;
    QTest::addRow("labelFirstPara") << "Georgia" << 9.75 << true << none << gold;
    QTest::addRow("LabelSuiteProd") << "Georgia" << 9.75 << true << none << gold;
    QTest::addRow("LabelInstruction2") << "Verdana" << 11.25 << true << none << gold;
    QTest::addRow("LabelHere") << "Verdana" << 11.25 << true << none << LayoutQt::colour(Palette::link);
    QTest::addRow("Label1") << "Verdana" << 11.25 << true << none << gold;
    QTest::addRow("Option3") << "Verdana" << 8.25 << false << strip << none;
    QTest::addRow("OptionAverage") << "Arial" << 9.75 << false << level << none;
    QTest::addRow("TextHints") << "Arial" << 9.75 << false << paper << none;
    QTest::addRow("LabelQn") << "Verdana" << 15.75 << false << QColor(Qt::white) << none;
    QTest::addRow("LabelQn1") << "Verdana" << 15.75 << false << QColor(Qt::white) << none;
    QTest::addRow("TreeViewModules") << "Arial" << 9.75 << false << none << none;
    QTest::addRow("LabelBreadcrum1") << "Arial" << 9.75 << true << strip << slate;
    QTest::addRow("LabelBreadcrum2") << "Arial" << 9.75 << false << strip << slate;
    QTest::addRow("LabelScore") << "Verdana" << 9.75 << true << level << none;
    QTest::addRow("LabelTime") << "Verdana" << 9.75 << true << level << none;
}

void FormQnLayoutTest::controlLooks() {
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
    // A QPlainTextEdit paints its area from the Base role rather than through auto-fill, so it is
    // excused from the autoFillBackground check and compared on Base. Every other widget is
    // compared on Window.
    if (back.isValid()) {
        QVERIFY(control->autoFillBackground() || qobject_cast<QPlainTextEdit*>(control) != nullptr);
        const QPalette::ColorRole role =
            qobject_cast<QPlainTextEdit*>(control) != nullptr ? QPalette::Base : QPalette::Window;
        QCOMPARE(control->palette().color(role), back);
    } else if (qobject_cast<QLabel*>(control) != nullptr) {
        QVERIFY(!control->autoFillBackground());
    }
    // A text colour is compared only where one is given; an invalid colour leaves the desktop's
    // text colour unchecked.
    if (text.isValid()) {
        QCOMPARE(control->palette().color(QPalette::WindowText), text);
    }
}

// Each row is tagged with a container, and its list gives that container's listed children in the
// order they should stack, top first.
void FormQnLayoutTest::stackingFollowsTheLayoutOrder_data() {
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
    QTest::addRow("FrameStart") << QStringList{"StartPages"};
    QTest::addRow("ModulePage") << QStringList{"pictureStart", "Label6", "LabelInstruction1",
                                               "LabelInstruction2", "LabelInstruction3"};
    QTest::addRow("ProductListPage") << QStringList{"picProdList", "LabelSuiteProd"};
    QTest::addRow("WelcomePage") << QStringList{"LabelProgress", "labelThirdPara", "labelFirstPara",
                                                "labelSecondPara"};
    QTest::addRow("FrameEnd") << QStringList{"LabelHere", "Label1"};
    QTest::addRow("FrameOptions") << QStringList{"Option4", "Option3", "Option2", "Option1"};
    QTest::addRow("FrameQn") << QStringList{"LabelQn1", "LabelQn"};
}

void FormQnLayoutTest::stackingFollowsTheLayoutOrder() {
    QFETCH(QStringList, topFirst);
    Harness h;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The "FormQn" tag stands for the window itself, which is not looked up as a control. Every
    // other tag names a child container.
    QWidget* container = name == "FormQn" ? &h.form : h.control(name);
    // Only the listed children are compared, so unlisted siblings stacked between them do not
    // affect the result.
    QCOMPARE(stackedTopFirst(container, topFirst), topFirst);
}

QTEST_MAIN(FormQnLayoutTest)
#include "FormQnLayoutTest.moc"
