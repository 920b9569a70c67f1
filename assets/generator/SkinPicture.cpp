// The main window's face. Every frame and heading is placed around the controls that lie on it,
// so the picture and the controls line up.
#include "ClickAreas.h"
#include "Picture.h"
#include "Style.h"

#include <QPainter>

namespace {

namespace Area = MainWindowAreas;

constexpr QSize skinSize(810, 590);
constexpr int headingHeight = 20;
constexpr int columnLeft = Outline::cutLeft;
constexpr int columnWidth = 224;
constexpr int captionBottom = 42;
const QColor optionsBack{0xEA, 0xED, 0xDC};

// A left-column panel: its heading band ends `gap` rows above the control it heads.
QRect columnPanel(int controlTop, int controlBottom, int gap) {
    const int top = controlTop - gap - headingHeight;
    return QRect(columnLeft, top, columnWidth, controlBottom + 4 - top);
}

void drawCaptionBar(QPainter& p) {
    Style::drawWindowTitleBar(p, skinSize.width(), captionBottom, QStringLiteral("Quor-vex 4.0"));
    // The boxes fill their hot spots, which lie below the cut-away strip and clear of the rounded
    // corner, so every pixel of both shows and takes the click.
    const QRect minimiseBox = Area::minimise;
    const QRect closeBox = Area::close;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x22, 0x22, 0x4A));
    p.setBrush(QColor(0x5C, 0x5C, 0x94));
    p.drawRoundedRect(QRectF(minimiseBox).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(Style::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(minimiseBox.left() + 4, minimiseBox.bottom() - 4.5),
               QPointF(minimiseBox.right() - 3, minimiseBox.bottom() - 4.5));
    p.restore();
    Style::drawCloseBox(p, closeBox);
}

void drawLeftColumn(QPainter& p) {
    Style::drawPanel(p, columnPanel(Area::tree.top(), Area::tree.bottom(), 3), headingHeight,
                     QStringLiteral("Select Module"), Style::white);
    Style::drawPanel(p, columnPanel(Area::simple.top(), Area::complex.bottom(), 6), headingHeight,
                     QStringLiteral("Select Difficulty Level"), optionsBack);
    Style::drawPanel(p, columnPanel(Area::showAnswer.top(), Area::timeConstraint.bottom(), 8), headingHeight,
                     QStringLiteral("Options"), Style::paper);
    Style::drawPanel(p, columnPanel(Area::hints.top(), Area::hints.bottom(), 4), headingHeight,
                     QStringLiteral("Hint"), Style::paper);
}

// A small box headed by `title` around the controls in `inside`.
void drawStatusBox(QPainter& p, const QRect& inside, int padding, const QString& title) {
    constexpr int top = 93;
    constexpr int band = 14;
    const QRect box(inside.left() - padding, top, inside.width() + 2 * padding,
                    Area::questionFrame.top() - 1 - top);
    Style::drawPanel(p, box, band, title, optionsBack, 10);
}

void drawStatusRow(QPainter& p) {
    const QRect crumbs = Area::breadcrumb1.united(Area::breadcrumb2).adjusted(-3, -4, 3, 3);
    Style::drawPanel(p, crumbs, 0, QString(), Style::strip);
    const QRect marks(
        Area::firstMark.topLeft(),
        QSize(Area::markStep * (Area::markCount - 1) + Area::firstMark.width(), Area::firstMark.height()));
    drawStatusBox(p, marks, 8, QStringLiteral("Your Answer"));
    drawStatusBox(p, Area::score, 32, QStringLiteral("Your Score"));
    drawStatusBox(p, Area::time, 22, QStringLiteral("Time Left"));
}

void drawFooter(QPainter& p) {
    const int rule = Area::exit.top() - 5;
    p.fillRect(QRect(Area::questionFrame.left(), rule, Area::questionFrame.width(), 1),
               QColor(0xCF, 0xC4, 0x9A));
    Style::drawText(p,
                    QRect(Area::questionFrame.left() + 4, rule + 2,
                          Area::highScores.left() - Area::questionFrame.left() - 8,
                          skinSize.height() - rule - 4),
                    Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Beat the clock."),
                    Style::font(Style::Face::Serif, 11, true), Style::gold);
    Style::drawButton(p, Area::highScores, QStringLiteral("High Scores"), true, 11);
    Style::drawButton(p, Area::help, QStringLiteral("Help"), true, 11);
    // As high as the other two, inside the taller Exit hot spot, so the three read as one row.
    Style::drawButton(p, QRect(Area::exit.left(), Area::help.top(), Area::exit.width(), Area::help.height()),
                      QStringLiteral("Exit"), true, 11);
}

void drawSkin(QPainter& p) {
    drawCaptionBar(p);
    drawLeftColumn(p);
    drawStatusRow(p);
    drawFooter(p);
}

} // namespace

PictureList mainWindowPictures() {
    return {{"skin.bmp", Picture::Destination::Resources, skinSize, Style::paper, drawSkin, true}};
}
