/*
 * Places a start page over its layout control and adds its texts and picture boxes, recording each
 * in the page's stacking order so that stackControls can raise picture boxes above texts.
 */
#include "StartPage.h"

#include "ControlKit.h"
#include "LayoutQt.h"
#include "Palette.h"

#include <QLabel>

StartPage::StartPage(QWidget* pages, const Layout::Control& place) : QWidget(pages) {
    setObjectName(LayoutQt::name(place));
    setGeometry(LayoutQt::rect(place));
}

QLabel* StartPage::addPictureBox(const Layout::Control& control, const QString& resource, QSize size) {
    QLabel* box = ControlKit::pictureBox(this, control, resource, size);
    box->show(); // to the page: the picture waits for the page to show on screen
    // The box is stacked as a window, above every text.
    addControl(box);
    return box;
}

QLabel* StartPage::addText(const Layout::Control& control, const char* text, const QFont& font,
                           Qt::Alignment alignment) {
    QLabel* label = ControlKit::textLabel(this, control, text, font, alignment);
    ControlKit::setTextColour(label, LayoutQt::colour(Palette::gold));
    // Texts are stacked as lights, below every window.
    order_.light(label);
    return label;
}
