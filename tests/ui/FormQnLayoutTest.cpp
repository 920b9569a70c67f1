// The main window as laid out: its outline, every control's place, look and stacking.
#include "FormQnTesting.h"

#include <QPlainTextEdit>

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

void FormQnLayoutTest::windowIsFramelessShapedAndCentred() {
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

void FormQnLayoutTest::controlLayout_data() {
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
    row("LabelMainClose", "FormQn", pixels(11640, 360, 240, 240));
    row("LabelMainMinimize", "FormQn", pixels(11370, 360, 240, 240));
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

void FormQnLayoutTest::controlLayout() {
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    Harness h;
    QWidget* control = h.control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), container);
    if (control->objectName() == QStringLiteral("LabelHere")) {
        // The link follows its sentence, whose width depends on the face standing in for Verdana.
        auto* sentence = h.control<QLabel>("Label1");
        const int sentenceEnd = sentence->x() + sentence->fontMetrics().horizontalAdvance(sentence->text());
        QVERIFY2(sentenceEnd <= control->x(), "the sentence runs on under the link");
        QVERIFY(control->x() == geometry.x() || control->x() == sentenceEnd);
        QCOMPARE(control->geometry().translated(geometry.x() - control->x(), 0), geometry);
        return;
    }
    QCOMPARE(control->geometry(), geometry);
}

void FormQnLayoutTest::controlLooks_data() {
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
    QTest::addRow("FrameStart") << QStringList{"pictureStart",      "picProdList",       "PictureHowToOrder",
                                               "LabelSuiteProd",    "labelThirdPara",    "Label6",
                                               "LabelInstruction1", "LabelInstruction2", "LabelInstruction3",
                                               "labelFirstPara",    "labelSecondPara"};
    QTest::addRow("FrameEnd") << QStringList{"LabelHere", "Label1"};
    QTest::addRow("FrameOptions") << QStringList{"Option4", "Option3", "Option2", "Option1"};
    QTest::addRow("FrameQn") << QStringList{"LabelQn1", "LabelQn"};
}

void FormQnLayoutTest::stackingFollowsTheLayoutOrder() {
    QFETCH(QStringList, topFirst);
    Harness h;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget* container = name == "FormQn" ? &h.form : h.control(name);
    QCOMPARE(stackedTopFirst(container, topFirst), topFirst);
}

QTEST_MAIN(FormQnLayoutTest)
#include "FormQnLayoutTest.moc"
