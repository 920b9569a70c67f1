// The flash-card window: its title strip T, its opening page F, the card page's two faces and the
// card page of a study session.
// T lies at the window's top and the pages at (2, 24); the outline cuts the rows above 22, so the
// title bar is drawn in window coordinates across T and the top of each page.
#include "FlashCardDrawing.h"
#include "LayoutQt.h"
#include "Outline.h"
#include "Picture.h"
#include "SideWindowsLayout.h"
#include "Style.h"

#include <QPainter>

namespace {

namespace L = Layout::FormFlashCard;
using Style::Face;

constexpr QRect titleBar = LayoutQt::rect(L::titleBar);
constexpr QSize pageSize(398, 288);
constexpr QSize cardSize(398, 267);

// The close box: under the hot spot's columns, from the first visible row down.
constexpr QRect closeHotSpot = LayoutQt::rect(L::LabelClose);
constexpr QRect closeBox(closeHotSpot.left(), Outline::cutTop, closeHotSpot.width(), 16);

// Draws the title bar as the window shows it, for a picture whose top-left lies at `origin`.
void drawTitle(QPainter& p, QPoint origin) {
    p.save();
    p.translate(-origin);
    Style::drawWindowTitleBar(p, titleBar.width(), titleBar.height(), QStringLiteral("Flash Cards"));
    Style::drawCloseBox(p, closeBox);
    p.restore();
}

void drawTickBox(QPainter& p, const Layout::Control& control, const QString& caption) {
    const QRect area = LayoutQt::rect(control);
    const QRect box = LayoutQt::rect(L::tickBox).translated(area.topLeft());
    FlashCardDrawing::paintTickBox(p, QRectF(box), false);
    Style::drawText(p, area.adjusted(box.width() + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption,
                    Style::font(Face::SansCondensed, 13, true), Style::slate);
}

void drawCaption(QPainter& p, const Layout::Rect& rect, const QString& caption) {
    Style::drawText(p, LayoutQt::rect(rect), Qt::AlignLeft | Qt::AlignVCenter, caption,
                    Style::font(Face::SansCondensed, 13, true), Style::slate);
}

// The opening page names each function where its click area lies; the window draws the day's counts,
// the ticks, the count beside "Remembered" and the two number boxes over it.
void drawOpeningPage(QPainter& p) {
    drawTitle(p, LayoutQt::topLeft(L::PicFirstFlash));
    Style::drawText(p, QRect(16, 34, 240, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Verbal word cards"), Style::font(Face::Serif, 17, true), Style::gold);
    Style::drawButton(p, LayoutQt::rect(L::LabelStudy), QStringLiteral("Study"));
    drawCaption(p, L::dailyLimitCaption, QStringLiteral("New cards a day"));
    drawCaption(p, L::retentionCaption, QStringLiteral("Retention"));
    drawTickBox(p, L::LabelShowOnlyRemembered, QStringLiteral("Show only remembered cards"));
    drawTickBox(p, L::LabelShowNotRemembered, QStringLiteral("Show only cards not yet remembered"));
    drawTickBox(p, L::LabelShuffle, QStringLiteral("Shuffle the cards"));
    Style::drawButton(p, LayoutQt::rect(L::LabelRemembered), QStringLiteral("Remembered"), true, 11);
    // A small card, drawn as the card page draws its cards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 2; i >= 1; --i) {
        p.setPen(Style::line);
        p.setBrush(QColor(0xEC, 0xEB, 0xE2));
        p.drawRoundedRect(QRectF(262 + i * 5 + 0.5, 52 + i * 7 + 0.5, 112, 56), 4, 4);
    }
    p.restore();
    const QRectF sample(262, 52, 112, 56);
    const FlashCardDrawing::Card lucid{QStringLiteral("Lucid"), QStringLiteral("adjective"), {}, {}};
    FlashCardDrawing::paintBlank(p, sample);
    FlashCardDrawing::paintFront(p, sample, lucid);
    Style::drawButton(p, LayoutQt::rect(L::LabelShowCards), QStringLiteral("Show Cards"));
    Style::drawButton(p, LayoutQt::rect(L::LabelPrintCards), QStringLiteral("Print Cards"));
    Style::drawButton(p, LayoutQt::rect(L::LabelOwnCards), QStringLiteral("Own Cards..."), true, 11);
    const QRect removeAll = LayoutQt::rect(L::LabelRemoveAll);
    Style::drawButton(p, removeAll, QStringLiteral("Remove All"));
    Style::drawText(p, QRect(removeAll.left() - 20, removeAll.bottom() + 4, removeAll.width() + 22, 30),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                    QStringLiteral("your cards and marks"), Style::font(Face::Sans, 10), Style::muted);
}

// The card page while the day's cards are studied: the blank card and its remembered box; the
// window draws the buttons, which change with the face shown and the card.
void drawStudyCard(QPainter& p) {
    drawTitle(p, LayoutQt::topLeft(L::PicFlash));
    const QRectF card(FlashCardDrawing::cardOnPage);
    FlashCardDrawing::paintBlank(p, card);
    FlashCardDrawing::paintRememberedBox(p, card, false);
}

// The card page's picture for one face: the blank card, the remembered box and the buttons. The
// window writes the card over it.
void drawCard(QPainter& p, bool backShown) {
    drawTitle(p, LayoutQt::topLeft(L::PicFlash));
    const QRectF card(FlashCardDrawing::cardOnPage);
    FlashCardDrawing::paintBlank(p, card);
    FlashCardDrawing::paintRememberedBox(p, card, false);
    Style::drawButton(p, LayoutQt::rect(L::LabelPrevious), QStringLiteral("Previous"), true, 11);
    Style::drawButton(p, LayoutQt::rect(L::LabelShow),
                      backShown ? QStringLiteral("Hide") : QStringLiteral("Show"), true, 11);
    Style::drawButton(p, LayoutQt::rect(L::LabelNext), QStringLiteral("Next"), true, 11);
    Style::drawButton(p, LayoutQt::rect(L::LabelAddFlashCard), QStringLiteral("Add Card"), true, 11);
    Style::drawText(p, QRect(12, LayoutQt::rect(L::LabelShow).bottom() + 4, 374, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Arrow keys: previous and next.  Space: turn.  R: remembered."),
                    Style::font(Face::Sans, 11), Style::muted);
}

} // namespace

PictureList flashCardPictures() {
    using D = Picture::Destination;
    return {
        {"flash_title.bmp", D::Resources, QSize(400, 24), Style::paper,
         [](QPainter& p) { drawTitle(p, QPoint(0, 0)); }},
        {"flash_first.jpg", D::Resources, pageSize, Style::paper, drawOpeningPage},
        {"flash_card.jpg", D::Resources, cardSize, Style::paper, [](QPainter& p) { drawCard(p, false); }},
        {"flash_study.jpg", D::Resources, cardSize, Style::paper, drawStudyCard},
        {"FlashButtonShow.JPG", D::ImagesFolder, cardSize, Style::paper,
         [](QPainter& p) { drawCard(p, false); }},
        {"FlashButtonHide.JPG", D::ImagesFolder, cardSize, Style::paper,
         [](QPainter& p) { drawCard(p, true); }},
    };
}
