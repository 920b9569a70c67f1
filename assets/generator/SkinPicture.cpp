// The main window's face. Every frame and heading is placed around the controls that lie on it,
// so the picture and the controls line up.
#include "FormQnLayout.h"
#include "LayoutQt.h"
#include "Outline.h"
#include "Picture.h"
#include "ProductVersion.h"
#include "Style.h"

#include <QPainter>

namespace {

namespace L = Layout::FormQn;

constexpr QSize skinSize(810, 590);
constexpr int headingHeight = 20;
constexpr int columnLeft = Outline::cutLeft;
constexpr int columnWidth = 224;
constexpr int captionBottom = 42;

// A left-column panel around the controls from `first` to `last`: its heading band ends `gap` rows
// above the first.
QRect columnPanel(const Layout::Control& first, const Layout::Control& last, int gap) {
    const int top = LayoutQt::rect(first).top() - gap - headingHeight;
    return QRect(columnLeft, top, columnWidth, LayoutQt::rect(last).bottom() + 4 - top);
}

void drawCaptionBar(QPainter& p) {
    Style::drawWindowTitleBar(p, skinSize.width(), captionBottom, QString::fromUtf8(appTitle));
    // The boxes fill their hot spots, which lie below the cut-away strip and clear of the rounded
    // corner, so every pixel of both shows and takes the click.
    const QRect minimiseBox = LayoutQt::rect(L::LabelMainMinimize);
    const QRect closeBox = LayoutQt::rect(L::LabelMainClose);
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
    Style::drawPanel(p, columnPanel(L::TreeViewModules, L::TreeViewModules, 3), headingHeight,
                     QStringLiteral("Select Module"), Style::white);
    Style::drawPanel(p, columnPanel(L::OptionSimple, L::OptionComplex, 6), headingHeight,
                     QStringLiteral("Select Difficulty Level"), Style::panel);
    Style::drawPanel(p, columnPanel(L::CheckShowAnswer, L::CheckTimeConstraint, 8), headingHeight,
                     QStringLiteral("Options"), Style::paper);
    Style::drawPanel(p, columnPanel(L::TextHints, L::TextHints, 4), headingHeight, QStringLiteral("Hint"),
                     Style::paper);
}

// A small box headed by `title` around the controls in `inside`.
void drawStatusBox(QPainter& p, const QRect& inside, int padding, const QString& title) {
    constexpr int top = 93;
    constexpr int band = 14;
    const QRect box(inside.left() - padding, top, inside.width() + 2 * padding,
                    LayoutQt::rect(L::FrameQn).top() - 1 - top);
    Style::drawPanel(p, box, band, title, Style::panel, 10);
}

void drawStatusRow(QPainter& p) {
    const QRect crumbs =
        LayoutQt::rect(L::LabelBreadcrum1).united(LayoutQt::rect(L::LabelBreadcrum2)).adjusted(-3, -4, 3, 3);
    Style::drawPanel(p, crumbs, 0, QString(), Style::strip);
    const QRect marks = LayoutQt::rect(L::ImageQn1.front()).united(LayoutQt::rect(L::ImageQn1.back()));
    drawStatusBox(p, marks, 8, QStringLiteral("Your Answer"));
    drawStatusBox(p, LayoutQt::rect(L::LabelScore), 32, QStringLiteral("Your Score"));
    drawStatusBox(p, LayoutQt::rect(L::LabelTime), 22, QStringLiteral("Time Left"));
}

void drawFooter(QPainter& p) {
    const QRect questionFrame = LayoutQt::rect(L::FrameQn);
    const QRect highScores = LayoutQt::rect(L::LabelHighScores);
    const QRect help = LayoutQt::rect(L::Label3);
    const QRect exit = LayoutQt::rect(L::ButtonExit);
    const int rule = exit.top() - 5;
    p.fillRect(QRect(questionFrame.left(), rule, questionFrame.width(), 1), QColor(0xCF, 0xC4, 0x9A));
    Style::drawText(p,
                    QRect(questionFrame.left() + 4, rule + 2, highScores.left() - questionFrame.left() - 8,
                          skinSize.height() - rule - 4),
                    Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Beat the clock."),
                    Style::font(Style::Face::Serif, 11, true), Style::gold);
    Style::drawButton(p, highScores, QStringLiteral("High Scores"), true, 11);
    Style::drawButton(p, help, QStringLiteral("Help"), true, 11);
    // As high as the other two, inside the taller Exit hot spot, so the three read as one row.
    Style::drawButton(p, QRect(exit.left(), help.top(), exit.width(), help.height()), QStringLiteral("Exit"),
                      true, 11);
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
