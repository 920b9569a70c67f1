// What the main window and its side windows look like to the user: the tree telling what each node
// is, the options and boxes on the layout's own backgrounds, a margin around a text question, and an
// edge round the side windows.
#include "FormQnTesting.h"

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "LayoutQt.h"
#include "ModuleCatalogue.h"
#include "SessionRecords.h"

#include <QApplication>

using namespace FormQnTesting;

namespace {

// Returns the hint up to and including the full stop of its first ". ", or the whole hint when
// there is none. For example, "Adds two. Then more" gives "Adds two.". The UTF-8 conversion uses
// the view's explicit length, so the view need not end in a null.
QString firstSentence(std::string_view hint) {
    QString text = QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size()));
    const qsizetype end = text.indexOf(QStringLiteral(". "));
    return end < 0 ? text : text.left(end + 1);
}

} // namespace

class FormQnLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void treeNodesTellTheirWholeCaptionAndHint();
    void selectedNodeKeepsItsPictureWhileTheTreeIsDisabled();
    void optionsAndBoxesFillWithTheLayoutsBackground_data();
    void optionsAndBoxesFillWithTheLayoutsBackground();
    void textQuestionKeepsAMarginFromItsPanel();
    void sideWindowsHaveAVisibleEdge_data();
    void sideWindowsHaveAVisibleEdge();
};

// Visits every item in the tree, nested ones included, and counts them. Each tooltip must hold the
// node's caption and the first sentence of the hint found through the key stored in the node's
// UserRole, both HTML-escaped. A node with children must be expanded. The total must be exactly 36
// nodes.
void FormQnLookTest::treeNodesTellTheirWholeCaptionAndHint() {
    Harness h;
    int nodes = 0;
    for (QTreeWidgetItemIterator it(h.control<QTreeWidget>("TreeViewModules")); *it != nullptr;
         ++it, ++nodes) {
        const QTreeWidgetItem* node = *it;
        const QString tip = node->toolTip(0);
        const QString sentence =
            firstSentence(hintFor(node->data(0, Qt::UserRole).toString().toStdString())).toHtmlEscaped();
        QVERIFY2(tip.contains(node->text(0).toHtmlEscaped()), qPrintable(tip));
        QVERIFY2(tip.contains(sentence), qPrintable(tip + QStringLiteral(" / ") + sentence));
        QVERIFY2(node->childCount() == 0 || node->isExpanded(), qPrintable(node->text(0)));
    }
    QCOMPARE(nodes, 36);
}

// The selected node's big tick stays drawn in full colour while a run disables the tree.
void FormQnLookTest::selectedNodeKeepsItsPictureWhileTheTreeIsDisabled() {
    Harness h;
    auto* tree = h.control<QTreeWidget>("TreeViewModules");
    h.startRun("m1");
    QVERIFY(!tree->isEnabled());
    // Only m1's row is grabbed from the viewport, so pixels from other rows cannot add to the
    // count.
    const QRect row = tree->visualItemRect(h.node("m1"));
    const QImage shown = tree->viewport()->grab(row).toImage();
    int bigTickPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            bigTickPixels += shown.pixelColor(x, y) == bigTickColour() ? 1 : 0;
        }
    }
    // At least 128 pixels, half of a 16×16 picture, must be exactly the big tick's colour. A
    // picture drawn in a shaded disabled style would not match the exact colour, so the count
    // would fall short.
    QVERIFY2(bigTickPixels >= 16 * 16 / 2, qPrintable(QString::number(bigTickPixels)));
}

// The three level options expect the panel colour, the two check boxes the paper colour, and the
// four answer options the strip colour.
void FormQnLookTest::optionsAndBoxesFillWithTheLayoutsBackground_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    for (const char* level : {"OptionSimple", "OptionAverage", "OptionComplex"}) {
        QTest::addRow("%s", level) << level << LayoutQt::colour(Palette::panel);
    }
    for (const char* box : {"CheckShowAnswer", "CheckTimeConstraint"}) {
        QTest::addRow("%s", box) << box << LayoutQt::colour(Palette::paper);
    }
    for (const char* option : {"Option1", "Option2", "Option3", "Option4"}) {
        QTest::addRow("%s", option) << option << LayoutQt::colour(Palette::strip);
    }
}

void FormQnLookTest::optionsAndBoxesFillWithTheLayoutsBackground() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    Harness h;
    h.startRun("m1"); // the answer options show
    QWidget* control = h.control(name);
    const QImage shown = control->grab().toImage();
    // Past the caption, and at the corner beside the mark.
    for (const QPoint& at : {QPoint(shown.width() - 2, shown.height() / 2), QPoint(0, 0)}) {
        // Both sampled points must match the expected fill exactly, so any gap or default
        // background at the edge of the control fails.
        QCOMPARE(shown.pixelColor(at), colour);
    }
}

// Fills the question with 400 characters, and each run of ten Ws becomes nine Ws and a space. That
// gives 40 nine-letter words, which wrap onto many lines. On every row the outer two columns on
// each side of an 8-pixel margin must equal the corner pixel's colour, so any ink within the
// margin fails. Only the sides are checked, not the top or bottom.
void FormQnLookTest::textQuestionKeepsAMarginFromItsPanel() {
    Harness h;
    h.startRun("m1");
    auto* question = h.control<QLabel>("LabelQn");
    question->setText(
        QString(400, QLatin1Char('W')).replace(QStringLiteral("WWWWWWWWWW"), QStringLiteral("WWWWWWWWW ")));
    const QImage shown = question->grab().toImage();
    constexpr int margin = 8;
    const QColor panel = shown.pixelColor(0, 0);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x : {0, margin - 1, shown.width() - margin, shown.width() - 1}) {
            QVERIFY2(shown.pixelColor(x, y) == panel,
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

// One row opens the flash-card window and the other the poster window.
void FormQnLookTest::sideWindowsHaveAVisibleEdge_data() {
    QTest::addColumn<bool>("flashCards");
    QTest::addRow("flash cards") << true;
    QTest::addRow("poster") << false;
}

// Opens the chosen side window and samples the middle of its left, right and bottom sides just
// inside the rounded outline's bounding box. Each sample must be dark, with a grey level below 100
// out of 255, so a window whose edge blends into a light body fails.
void FormQnLookTest::sideWindowsHaveAVisibleEdge() {
    QFETCH(bool, flashCards);
    ImagesFolder images;
    SessionRecords records;
    QWidget* window = nullptr;
    if (flashCards) {
        FormFlashCard::Open(records);
        window = FormFlashCard::current();
    } else {
        FormPrintPoster::Open();
        window = FormPrintPoster::current();
    }
    QVERIFY(window != nullptr);
    const QImage shown = window->grab().toImage();
    const QRect body = roundedOutlineRegion(window->width(), window->height()).boundingRect();
    // The middle of each side, just inside the outline.
    for (const QPoint& at : {QPoint(body.left(), body.center().y()), QPoint(body.right(), body.center().y()),
                             QPoint(body.center().x(), body.bottom())}) {
        const QColor edge = shown.pixelColor(at);
        QVERIFY2(qGray(edge.rgb()) < 100,
                 qPrintable(QStringLiteral("%1,%2 is %3").arg(at.x()).arg(at.y()).arg(edge.name())));
    }
    // Closes the window and then delivers any pending deferred deletions, so a window deleted on
    // close is gone before the next row opens its own.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(FormQnLookTest)
#include "FormQnLookTest.moc"
