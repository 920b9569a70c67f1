// What the drawn pictures show where the windows lay their controls over them: a button under each
// click area, the close boxes in the rows the outline leaves, the headings above their controls, and
// the question pictures and the splash within the part their frame shows.
#include "FormQnLayout.h"
#include "LayoutQt.h"
#include "Outline.h"
#include "PictureTesting.h"
#include "PosterLayout.h"
#include "SideWindowsLayout.h"

#include <QtTest>

#include <array>
#include <cstdlib>

using namespace PictureTesting;

namespace {

QRect toRect(const PosterLayout::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

} // namespace

class PictureLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void questionPictureKeepsToTheCornerTheFrameShows_data();
    void questionPictureKeepsToTheCornerTheFrameShows();
    void buttonsLieExactlyWhereTheWindowsClick_data();
    void buttonsLieExactlyWhereTheWindowsClick();
    void closeBoxesShowInTheRowsTheOutlineLeaves_data();
    void closeBoxesShowInTheRowsTheOutlineLeaves();
    void skinHeadingsShowAboveTheirControls_data();
    void skinHeadingsShowAboveTheirControls();
    void posterSectionsFitTheVisibleViewScreen();
    void greySkipShowsNothingBelowTheEnabledSkip();
    void splashFiguresKeepClearOfTheShownEdges();
};

void PictureLayoutTest::questionPictureKeepsToTheCornerTheFrameShows_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : questionPictureNames()) {
        QTest::addRow("%s", qPrintable(name)) << name;
    }
}

// The picture frame cuts a picture off at about 551 × 313 pixels: nothing may lie beyond the corner,
// nor run into its edges, where text would look cut off.
void PictureLayoutTest::questionPictureKeepsToTheCornerTheFrameShows() {
    QFETCH(QString, name);
    const QImage image = load(imagesFile(name));
    const QRect corner(0, 0, 545, 310);
    auto plain = [](QRgb c) { return qRed(c) >= 0xF0 && qGreen(c) >= 0xF0 && qBlue(c) >= 0xF0; };
    const int margin = 3;
    QCOMPARE(
        share(image,
              QRect(corner.right() + 1 - margin, 0, image.width() - corner.width() + margin, image.height()),
              plain),
        1.0);
    QCOMPARE(share(image,
                   QRect(0, corner.bottom() + 1 - margin, corner.width(),
                         image.height() - corner.height() + margin),
                   plain),
             1.0);
    QVERIFY(share(image, corner, plain) < 0.99); // and the corner holds the question
}

void PictureLayoutTest::buttonsLieExactlyWhereTheWindowsClick_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("button");
    auto rows = [](const QString& path, const auto& controls) {
        const QString picture = path.section('/', -1);
        for (const Layout::Control& control : controls) {
            QTest::addRow("%s %s", qPrintable(picture), control.name.data())
                << path << LayoutQt::rect(control) << true;
        }
    };
    namespace Main = Layout::FormQn;
    rows(resource("skin.bmp"), std::array{Main::LabelHighScores, Main::Label3, Main::ButtonExit});
    namespace Flash = Layout::FormFlashCard;
    rows(resource("flash_first.jpg"), Flash::openingPageButtons);
    for (const Layout::Control& tickBox : Flash::openingPageTickBoxes) {
        QTest::addRow("flash %s, a tick box", tickBox.name.data())
            << resource("flash_first.jpg") << LayoutQt::rect(tickBox) << false;
    }
    // The window draws the study's buttons, which change with the face shown.
    for (const Layout::Control& grade : Flash::gradeButtons) {
        QTest::addRow("flash study %s, drawn by the window", grade.name.data())
            << resource("flash_study.jpg") << LayoutQt::rect(grade) << false;
    }
    for (const QString& card :
         {resource("flash_card.jpg"), imagesFile("FlashButtonShow.JPG"), imagesFile("FlashButtonHide.JPG")}) {
        rows(card, Flash::cardPageButtons);
    }
    namespace Poster = Layout::FormPrintPoster;
    for (const QString& poster : {resource("poster.bmp"), imagesFile("PrintPoster.bmp")}) {
        rows(poster, Poster::firstScreenButtons);
    }
    rows(imagesFile("PrintPosterView.bmp"), Poster::viewScreenButtons);
}

void PictureLayoutTest::buttonsLieExactlyWhereTheWindowsClick() {
    QFETCH(QString, path);
    QFETCH(QRect, area);
    QFETCH(bool, button);
    const double gold = share(load(path), area, isGold);
    if (button) {
        QVERIFY2(gold > 0.4, qPrintable(QString::number(gold)));
    } else {
        QVERIFY2(gold < 0.02, qPrintable(QString::number(gold)));
    }
}

void PictureLayoutTest::closeBoxesShowInTheRowsTheOutlineLeaves_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("box");
    // The main window's close hot spot, inside the outline.
    QTest::addRow("main window") << resource("skin.bmp") << LayoutQt::rect(Layout::FormQn::LabelMainClose);
    // The flash-card box spans the 16 window rows below the cut, under the close hot spot's columns;
    // the pages show the part of it below their top.
    namespace Flash = Layout::FormFlashCard;
    const QRect close = LayoutQt::rect(Flash::LabelClose);
    for (const Layout::Control& page : {Flash::PicFirstFlash, Flash::PicFlash}) {
        const QPoint origin = LayoutQt::topLeft(page);
        QTest::addRow("flash %s", page.name.data())
            << resource(page.name == Flash::PicFlash.name ? "flash_card.jpg" : "flash_first.jpg")
            << QRect(close.left() - origin.x(), 0, close.width(), Outline::cutTop + 16 - origin.y());
    }
    QTest::addRow("flash title strip") << resource("flash_title.bmp") << QRect(378, 22, 13, 2);
    QTest::addRow("poster") << resource("poster.bmp") << toRect(PosterLayout::closeBox);
    QTest::addRow("poster view") << imagesFile("PrintPosterView.bmp") << toRect(PosterLayout::closeBox);
}

void PictureLayoutTest::closeBoxesShowInTheRowsTheOutlineLeaves() {
    QFETCH(QString, path);
    QFETCH(QRect, box);
    QVERIFY(share(load(path), box, isCloseRed) > 0.3);
}

void PictureLayoutTest::skinHeadingsShowAboveTheirControls_data() {
    QTest::addColumn<QRect>("control");
    namespace L = Layout::FormQn;
    QTest::addRow("Select Module") << LayoutQt::rect(L::TreeViewModules);
    QTest::addRow("Select Difficulty Level") << LayoutQt::rect(L::OptionSimple);
    QTest::addRow("Options") << LayoutQt::rect(L::CheckShowAnswer);
    QTest::addRow("Hint") << LayoutQt::rect(L::TextHints);
    QTest::addRow("Your Answer")
        << LayoutQt::rect(L::ImageQn1.front()).united(LayoutQt::rect(L::ImageQn1.back()));
    QTest::addRow("Your Score") << LayoutQt::rect(L::LabelScore);
    QTest::addRow("Time Left") << LayoutQt::rect(L::LabelTime);
}

// A heading band lies just above each control, where the control cannot hide it.
void PictureLayoutTest::skinHeadingsShowAboveTheirControls() {
    QFETCH(QRect, control);
    const QRect band(control.left(), control.top() - 16, control.width(), 8);
    QVERIFY(share(load(resource("skin.bmp")), band, isSlate) > 0.5);
}

void PictureLayoutTest::posterSectionsFitTheVisibleViewScreen() {
    const QRect visible(3, 22, 386, 455); // the picture's part inside the window's outline
    const QRect buttons(0, LayoutQt::rect(Layout::FormPrintPoster::LabelSecondScreenPrint).y(), 391, 25);
    const QImage view = load(imagesFile("PrintPosterView.bmp"));
    const QRect sections[] = {toRect(PosterLayout::textBox), toRect(PosterLayout::percentage),
                              toRect(PosterLayout::inverses), toRect(PosterLayout::cheatSheet)};
    for (const QRect& s : sections) {
        QVERIFY(visible.contains(s));
        QVERIFY(!s.intersects(buttons));
        QVERIFY(!s.intersects(toRect(PosterLayout::closeBox)));
        for (const QRect& other : sections) {
            QVERIFY(&s == &other || !s.intersects(other));
        }
        // Each section is drawn there: its heading band runs along its top.
        QVERIFY(share(view, QRect(s.left() + 2, s.top() + 3, s.width() - 4, 10), isSlate) > 0.5);
    }
}

// The grey Skip lies one row lower than the enabled Skip, which always covers it: the rows below the
// enabled look's last one (and that row too, which a scaled screen may leave half uncovered) are the
// paper they lie on, or a grey sliver would show under the button.
void PictureLayoutTest::greySkipShowsNothingBelowTheEnabledSkip() {
    const QRect enabled = LayoutQt::rect(Layout::FormQn::ButtonSkip);
    const QRect grey = LayoutQt::rect(Layout::FormQn::ButtonSkipDisabled);
    const QImage image = load(resource("skip_disabled.jpg"));
    const QRect uncovered(0, enabled.bottom() - grey.top(), image.width(),
                          grey.bottom() - enabled.bottom() + 1);
    auto paper = [](QRgb c) {
        return std::abs(qRed(c) - Palette::paper.red) <= 3 &&
               std::abs(qGreen(c) - Palette::paper.green) <= 3 &&
               std::abs(qBlue(c) - Palette::paper.blue) <= 3;
    };
    QCOMPARE(share(image, uncovered, paper), 1.0);
}

// The splash window shows its picture from (8, 8), 391 × 247 pixels; the figures in its corner keep as
// far from the right edge of that part as from its bottom, rather than run into the edge.
void PictureLayoutTest::splashFiguresKeepClearOfTheShownEdges() {
    const QImage splash = load(resource("splash.gif"));
    const QRect shown(8, 8, 391, 247);
    auto sky = [](QRgb c) { return qBlue(c) <= 0x7A; }; // the figures are drawn brighter
    QCOMPARE(share(splash, QRect(shown.right() - 9, shown.top(), 10, shown.height()), sky), 1.0);
    QCOMPARE(share(splash, QRect(shown.left(), shown.bottom() - 9, shown.width(), 10), sky), 1.0);
}

QTEST_GUILESS_MAIN(PictureLayoutTest)
#include "PictureLayoutTest.moc"
