// The poster window's first screen (P, and the same picture as PrintPoster.bmp) and its view
// screen, which shows the whole poster at the places PosterLayout names.
#include "LayoutQt.h"
#include "Picture.h"
#include "PosterDrawing.h"
#include "PosterLayout.h"
#include "PosterSections.h"
#include "SideWindowsLayout.h"
#include "Style.h"

#include <QPainter>

namespace {

namespace L = Layout::FormPrintPoster;
using PosterText::Section;
using Style::Face;

// Both poster screens share this size, and the title bar spans its full width.
constexpr QSize posterSize(391, 477);

QRect toQRect(const PosterLayout::Rect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

// The title bar reaches down to PosterLayout's titleBottom, and the close box sits where
// PosterLayout places it.
void drawTitle(QPainter& p, const QString& title) {
    Style::drawWindowTitleBar(p, posterSize.width(), PosterLayout::titleBottom, title);
    Style::drawCloseBox(p, toQRect(PosterLayout::closeBox));
}

// Plain text beside a menu button, telling what its section holds.
void drawNote(QPainter& p, const QRect& rect, PosterText::Section section) {
    // The note's two lines each take 18 pixels, 20 apart, so a 40-high rect holds both.
    const PosterText::Note note = PosterText::firstScreenNote(section);
    Style::drawText(p, QRect(rect.left(), rect.top(), rect.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                    note.holds, Style::font(Face::Sans, 12), Style::ink);
    Style::drawText(p, QRect(rect.left(), rect.top() + 20, rect.width(), 18),
                    Qt::AlignLeft | Qt::AlignVCenter, note.sample, Style::font(Face::Serif, 13, true),
                    Style::gold);
}

void drawFirstScreen(QPainter& p) {
    drawTitle(p, QStringLiteral("Maths Poster"));
    Style::drawText(p, QRect(12, 48, 300, 18), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Numbers worth knowing by heart."), Style::font(Face::Serif, 12, true),
                    Style::slate);
    // Each menu button is drawn at its click area from the layout, and its note is placed relative
    // to that button.
    const QRect textBox = LayoutQt::rect(L::LabelTextBox);
    Style::drawButton(p, textBox, QStringLiteral("Squares & Cubes"), true, 11);
    drawNote(p, QRect(12, textBox.bottom() + 8, 370, 40), Section::SquaresAndCubes);
    const QRect percentage = LayoutQt::rect(L::LabelPercentage);
    Style::drawButton(p, percentage, QStringLiteral("Percentages"), true, 11);
    // The note sits 14 right of the button and starts 4 above its top.
    drawNote(p, QRect(percentage.right() + 14, percentage.top() - 4, 240, 40), Section::Percentages);
    const QRect inverses = LayoutQt::rect(L::LabelInverses);
    Style::drawButton(p, inverses, QStringLiteral("Inverses"), true, 12);
    drawNote(p, QRect(inverses.right() + 14, inverses.top() - 4, 200, 40), Section::Inverses);
    const QRect cheatSheet = LayoutQt::rect(L::LabelCheatSheet);
    Style::drawButton(p, cheatSheet, QStringLiteral("Cheat Sheet"), true, 11);
    // The Cheat Sheet note lies above its button, 48 higher and starting 170 to its left.
    drawNote(p, QRect(cheatSheet.left() - 170, cheatSheet.top() - 48, 340, 40), Section::CheatSheet);
    // A rule 12 above View separates the menu from the View, Print and Close buttons.
    p.fillRect(QRect(12, LayoutQt::rect(L::LabelFirstScreenView).top() - 12, 367, 1), Style::line);
    Style::drawButton(p, LayoutQt::rect(L::LabelFirstScreenView), QStringLiteral("View"));
    Style::drawButton(p, LayoutQt::rect(L::LabelFirstScreenPrint), QStringLiteral("Print"));
    Style::drawButton(p, LayoutQt::rect(L::LabelFirstScreenClose), QStringLiteral("Close"));
}

// The view screen draws every poster section through PosterDrawing, with Print and a Back button
// labelled on the close area.
void drawViewScreen(QPainter& p) {
    drawTitle(p, QStringLiteral("Maths Poster"));
    PosterDrawing::paintSections(p);
    Style::drawButton(p, LayoutQt::rect(L::LabelSecondScreenPrint), QStringLiteral("Print"));
    Style::drawButton(p, LayoutQt::rect(L::LabelSecondScreenClose), QStringLiteral("Back"));
}

} // namespace

// The first screen is drawn twice, to two destinations, with identical size and background.
PictureList posterPictures() {
    using D = Picture::Destination;
    const QColor back = Style::paper;
    return {
        {"poster.bmp", D::Resources, posterSize, back, drawFirstScreen},
        {"PrintPoster.bmp", D::ImagesFolder, posterSize, back, drawFirstScreen},
        {"PrintPosterView.bmp", D::ImagesFolder, posterSize, back, drawViewScreen},
    };
}
