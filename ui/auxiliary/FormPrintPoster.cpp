#include "FormPrintPoster.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "HighlightFrame.h"
#include "ImageFiles.h"
#include "PicturePrinting.h"
#include "PosterLayout.h"
#include "SideWindow.h"
#include "Twips.h"
#include "WindowShape.h"

#include <QLabel>
#include <QPrinter>

namespace {

const QSize posterSize(391, 477);

const QString firstScreenFile = QStringLiteral("Images\\PrintPoster.bmp");
const QString viewScreenFile = QStringLiteral("Images\\PrintPosterView.bmp");

QRect toQRect(const PosterLayout::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

QPixmap compiledPoster() {
    return compiledPicture(QStringLiteral(":/pictures/poster.bmp"), posterSize);
}

} // namespace

QPointer<FormPrintPoster> FormPrintPoster::current_;

FormPrintPoster::FormPrintPoster() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    SideWindow::prepare(this, QStringLiteral("FormPrintPoster"), QStringLiteral("Print Poster"),
                        Twips::size(5895, 7170));

    // Taller than the window; its lower part is never seen.
    PicturePosterViewScreen =
        ControlKit::place<QLabel>(this, "PicturePosterViewScreen", Twips::rect(30, 0, 5885, 10095));
    PicturePosterViewScreen->setAutoFillBackground(true); // the desktop's window colour
    ControlKit::showPicture(PicturePosterViewScreen, compiledPoster());
    highlight_ = new HighlightFrame(PicturePosterViewScreen);

    struct Area {
        const char* name;
        ClickArea* FormPrintPoster::*label;
        QRect geometry;
        void (FormPrintPoster::*handler)();
    };
    const Area areas[] = {
        {"LabelClose", &FormPrintPoster::LabelClose, Twips::rect(5520, 0, 255, 255),
         &FormPrintPoster::LabelClose_Click},
        {"LabelTextBox", &FormPrintPoster::LabelTextBox, Twips::rect(3600, 1080, 1680, 315),
         &FormPrintPoster::LabelTextBox_Click},
        {"LabelPercentage", &FormPrintPoster::LabelPercentage, Twips::rect(720, 2400, 1215, 375),
         &FormPrintPoster::LabelPercentage_Click},
        {"LabelInverses", &FormPrintPoster::LabelInverses, Twips::rect(720, 3600, 1815, 375),
         &FormPrintPoster::LabelInverses_Click},
        {"LabelCheatSheet", &FormPrintPoster::LabelCheatSheet, Twips::rect(2880, 5160, 1335, 375),
         &FormPrintPoster::LabelCheatSheet_Click},
        {"LabelFirstScreenView", &FormPrintPoster::LabelFirstScreenView, Twips::rect(360, 6120, 1455, 375),
         &FormPrintPoster::LabelFirstScreenView_Click},
        {"LabelFirstScreenPrint", &FormPrintPoster::LabelFirstScreenPrint, Twips::rect(2160, 6120, 1455, 375),
         &FormPrintPoster::LabelFirstScreenPrint_Click},
        {"LabelFirstScreenClose", &FormPrintPoster::LabelFirstScreenClose, Twips::rect(3960, 6120, 1455, 375),
         &FormPrintPoster::LabelFirstScreenClose_Click},
        {"LabelSecondScreenTopClose", &FormPrintPoster::LabelSecondScreenTopClose,
         Twips::rect(5520, 0, 255, 255), &FormPrintPoster::LabelSecondScreenTopClose_Click},
        {"LabelSecondScreenPrint", &FormPrintPoster::LabelSecondScreenPrint,
         Twips::rect(1200, 6480, 1455, 375), &FormPrintPoster::LabelSecondScreenPrint_Click},
        {"LabelSecondScreenClose", &FormPrintPoster::LabelSecondScreenClose,
         Twips::rect(3480, 6480, 1455, 375), &FormPrintPoster::LabelSecondScreenClose_Click},
    };
    for (const Area& area : areas) {
        auto* label =
            new ClickArea(QString::fromLatin1(area.name), area.geometry, true, PicturePosterViewScreen);
        connect(label, &ClickArea::clicked, this, area.handler);
        this->*area.label = label;
    }
    // The outline cuts the top-right square away; the poster draws its close/back box just below
    // the cut, and the square's two areas reach down over it.
    for (ClickArea* square : {LabelClose, LabelSecondScreenTopClose}) {
        square->setGeometry(square->geometry().united(toQRect(PosterLayout::closeBox)));
    }
    firstScreenLabels_ = {LabelFirstScreenView, LabelFirstScreenPrint, LabelFirstScreenClose,
                          LabelClose,           LabelTextBox,          LabelPercentage,
                          LabelInverses,        LabelCheatSheet};
    viewScreenLabels_ = {LabelSecondScreenPrint, LabelSecondScreenClose, LabelSecondScreenTopClose};
    for (ClickArea* label : viewScreenLabels_) {
        label->setEnabled(false);
    }
}

void FormPrintPoster::Open() {
    SideWindow::open(current_, [] {
        auto* window = new FormPrintPoster; // deletes itself when closed
        window->Form_Load();
        return window;
    });
}

FormPrintPoster* FormPrintPoster::current() {
    return SideWindow::openWindow(current_);
}

void FormPrintPoster::Form_Load() {
    SetWindowShape(this, roundedOutline);
}

void FormPrintPoster::LabelFirstScreenView_Click() {
    ControlKit::showPicture(PicturePosterViewScreen,
                            ImageFiles::loadOrPlaceholder(viewScreenFile, posterSize));
    for (ClickArea* label : firstScreenLabels_) {
        label->setEnabled(false);
    }
    for (ClickArea* label : viewScreenLabels_) {
        label->setEnabled(true);
    }
}

void FormPrintPoster::LabelSecondScreenClose_Click() {
    showFirstScreen();
}

void FormPrintPoster::LabelSecondScreenTopClose_Click() {
    showFirstScreen();
}

void FormPrintPoster::showFirstScreen() {
    highlight_->hide();
    ControlKit::showPicture(PicturePosterViewScreen,
                            ImageFiles::loadOrPlaceholder(firstScreenFile, posterSize));
    for (ClickArea* label : firstScreenLabels_) {
        label->setEnabled(true);
    }
    for (ClickArea* label : viewScreenLabels_) {
        label->setEnabled(false);
    }
}

void FormPrintPoster::LabelClose_Click() {
    close();
}

void FormPrintPoster::LabelFirstScreenClose_Click() {
    close();
}

void FormPrintPoster::LabelFirstScreenPrint_Click() {
    printPoster();
}

void FormPrintPoster::LabelSecondScreenPrint_Click() {
    printPoster();
}

// The poster itself, drawn for the printer as the view screen draws it, without the window's
// title bar and buttons.
void FormPrintPoster::printPoster() {
    PicturePrinting::preview(this, windowTitle(),
                             [](QPrinter& printer) { PicturePrinting::printPoster(printer); });
}

void FormPrintPoster::LabelTextBox_Click() {
    showSection(toQRect(PosterLayout::textBox));
}

void FormPrintPoster::LabelPercentage_Click() {
    showSection(toQRect(PosterLayout::percentage));
}

void FormPrintPoster::LabelInverses_Click() {
    showSection(toQRect(PosterLayout::inverses));
}

void FormPrintPoster::LabelCheatSheet_Click() {
    showSection(toQRect(PosterLayout::cheatSheet));
}

// The view screen, with the section the user asked for framed until the user goes back.
void FormPrintPoster::showSection(const QRect& section) {
    LabelFirstScreenView_Click();
    highlight_->frame(section);
}
