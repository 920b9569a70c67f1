// The flash-card window: its title strip T, its opening page F and the card's two faces.
// T lies at the window's top and the pages at (2, 24); the outline cuts the rows above 22, so the
// title bar is drawn in window coordinates across T and the top of each page.
#include "ClickAreas.h"
#include "Picture.h"
#include "Style.h"

#include <QPainter>

namespace {

namespace Area = FlashCardAreas;
using Style::Face;

constexpr int windowWidth = 402;
constexpr int titleBottom = 46; // window row under the title bar
constexpr QSize pageSize(398, 288);
constexpr QSize cardSize(398, 267);

// The close box: under the hot spot's columns, from the first visible row down.
constexpr QRect closeBox(Area::close.left(), Outline::cutTop, Area::close.width(), 16);

struct Word {
    const char* word;
    const char* meaning;
};
constexpr Word words[] = {
    {"Candid", "frank and honest"},
    {"Diligent", "careful and hard-working"},
    {"Frugal", "careful not to waste money"},
    {"Lucid", "clear and easy to understand"},
    {"Tenacious", "holding on firmly; persistent"},
};

// Draws the title bar as the window shows it, for a picture whose top-left lies at `origin`.
void drawTitle(QPainter& p, QPoint origin) {
    p.save();
    p.translate(-origin);
    Style::drawWindowTitleBar(p, windowWidth, titleBottom, QStringLiteral("Flash Cards"));
    Style::drawCloseBox(p, closeBox);
    p.restore();
}

void drawOpeningPage(QPainter& p) {
    drawTitle(p, Area::pictureOrigin);
    Style::drawText(p, QRect(16, 34, 230, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Five words a card"), Style::font(Face::Serif, 17, true), Style::gold);
    Style::drawText(
        p, QRect(16, 66, 230, 140), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Read each word and say its meaning aloud. Then turn the card with Show and "
                       "check yourself.\n\nPrint the card to revise away from the screen."),
        Style::font(Face::Sans, 13), Style::ink);
    // A small stack of cards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 2; i >= 0; --i) {
        const QRectF card(268 + i * 6 + 0.5, 48 + i * 8 + 0.5, 104, 130);
        p.setPen(Style::line);
        p.setBrush(i == 0 ? Style::white : QColor(0xEC, 0xEB, 0xE2));
        p.drawRoundedRect(card, 6, 6);
    }
    p.fillRect(QRect(276, 58, 3, 110), Style::gold);
    p.restore();
    Style::drawText(p, QRect(282, 70, 86, 24), Qt::AlignCenter, QStringLiteral("Lucid"),
                    Style::font(Face::Serif, 16, true), Style::slate);
    Style::drawText(p, QRect(282, 100, 86, 60), Qt::AlignCenter | Qt::TextWordWrap,
                    QStringLiteral("clear and easy to understand"), Style::font(Face::Sans, 11),
                    Style::muted);
    Style::drawButton(p, Area::showCards, QStringLiteral("Show Cards"));
    Style::drawButton(p, Area::printCards, QStringLiteral("Print Cards"));
}

// One face of the card: the words, with their meanings or with room for them.
void drawCard(QPainter& p, bool meaningsShown) {
    drawTitle(p, Area::pictureOrigin);
    const QRect card(12, 30, 374, 184);
    Style::drawPanel(p, card, 0, QString(), Style::white);
    p.fillRect(QRect(card.left() + 1, card.top() + 6, 3, card.height() - 12), Style::gold);
    int y = card.top() + 10;
    for (const Word& w : words) {
        Style::drawText(p, QRect(card.left() + 18, y, 120, 28), Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromLatin1(w.word), Style::font(Face::Serif, 16, true), Style::slate);
        if (meaningsShown) {
            Style::drawText(p, QRect(card.left() + 132, y, 236, 28), Qt::AlignLeft | Qt::AlignVCenter,
                            QString::fromLatin1(w.meaning), Style::font(Face::Sans, 13), Style::ink);
        } else {
            p.fillRect(QRect(card.left() + 132, y + 19, 200, 1), QColor(0xC9, 0xC3, 0xA6));
        }
        y += 34;
    }
    Style::drawButton(p, Area::show, meaningsShown ? QStringLiteral("Hide") : QStringLiteral("Show"));
    Style::drawText(p, QRect(12, Area::show.bottom() + 4, 374, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    meaningsShown ? QStringLiteral("Hide the meanings to test yourself again.")
                                  : QStringLiteral("Say each meaning, then press Show to check."),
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
