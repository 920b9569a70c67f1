// The flash-card window: its title strip T, its opening page F and the card page's two faces.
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

constexpr int windowWidth = 402;
constexpr int titleBottom = 46; // window row under the title bar
constexpr QSize pageSize(398, 288);
constexpr QSize cardSize(398, 267);

// The close box: under the hot spot's columns, from the first visible row down.
constexpr QRect closeHotSpot = LayoutQt::rect(L::LabelClose);
constexpr QRect closeBox(closeHotSpot.left(), Outline::cutTop, closeHotSpot.width(), 16);

// Draws the title bar as the window shows it, for a picture whose top-left lies at `origin`.
void drawTitle(QPainter& p, QPoint origin) {
    p.save();
    p.translate(-origin);
    Style::drawWindowTitleBar(p, windowWidth, titleBottom, QStringLiteral("Flash Cards"));
    Style::drawCloseBox(p, closeBox);
    p.restore();
}

// The opening page names each function where its click area lies; the window draws the tick of
// "Show only remembered cards" and the count beside "Remembered" over it.
void drawOpeningPage(QPainter& p) {
    drawTitle(p, LayoutQt::topLeft(L::PicFirstFlash));
    Style::drawText(p, QRect(16, 34, 240, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Verbal word cards"), Style::font(Face::Serif, 17, true), Style::gold);
    const QRect showOnlyRemembered = LayoutQt::rect(L::LabelShowOnlyRemembered);
    FlashCardDrawing::paintTickBox(p, QRectF(showOnlyRemembered.topLeft(), QSizeF(16, 16)), false);
    Style::drawText(p, showOnlyRemembered.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Show only remembered cards"), Style::font(Face::SansCondensed, 13, true),
                    Style::slate);
    Style::drawText(p, QRect(16, 96, 236, 66), Qt::AlignLeft | Qt::TextWordWrap,
                    QStringLiteral("Synonyms, antonyms, one-word substitutions and idioms: the word on the "
                                   "front, its meaning and an example on the back. Mark the cards you know."),
                    Style::font(Face::Sans, 11), Style::ink);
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
    Style::drawButton(p, LayoutQt::rect(L::LabelOwnCards), QStringLiteral("Own Cards..."));
    const QRect removeAll = LayoutQt::rect(L::LabelRemoveAll);
    Style::drawButton(p, removeAll, QStringLiteral("Remove All"));
    Style::drawText(p, QRect(removeAll.left() - 20, removeAll.bottom() + 4, removeAll.width() + 22, 30),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                    QStringLiteral("your cards and marks"), Style::font(Face::Sans, 10), Style::muted);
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
        {"FlashButtonShow.JPG", D::ImagesFolder, cardSize, Style::paper,
         [](QPainter& p) { drawCard(p, false); }},
        {"FlashButtonHide.JPG", D::ImagesFolder, cardSize, Style::paper,
         [](QPainter& p) { drawCard(p, true); }},
    };
}
