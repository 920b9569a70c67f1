#include "FormPrintPoster.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "HighlightFrame.h"
#include "ImageFiles.h"
#include "LayoutQt.h"
#include "Outline.h"
#include "PicturePrinting.h"
#include "PosterLayout.h"
#include "SideWindow.h"
#include "SideWindowsLayout.h"
#include "WindowShape.h"

#include <QLabel>
#include <QPrinter>

namespace {

namespace L = Layout::FormPrintPoster;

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

FormPrintPoster::FormPrintPoster() {
    SideWindow::prepare(this, QStringLiteral("FormPrintPoster"), QStringLiteral("Print Poster"),
                        LayoutQt::size(L::window));
    // The picture box lies at the window's top and passes presses on; its title bar is the caption.
    setCaptionBar(Outline::cutTop, PosterLayout::titleBottom);

    // Taller than the window; its lower part is never seen.
    PicturePosterViewScreen = ControlKit::place<QLabel>(this, L::PicturePosterViewScreen);
    PicturePosterViewScreen->setAutoFillBackground(true); // the desktop's window colour
    ControlKit::showPicture(PicturePosterViewScreen, compiledPoster());
    highlight_ = new HighlightFrame(PicturePosterViewScreen);

    struct Area {
        const Layout::Control& control;
        ClickArea* FormPrintPoster::*label;
        void (FormPrintPoster::*handler)();
    };
    const Area areas[] = {
        {L::LabelClose, &FormPrintPoster::LabelClose, &FormPrintPoster::LabelClose_Click},
        {L::LabelTextBox, &FormPrintPoster::LabelTextBox, &FormPrintPoster::LabelTextBox_Click},
        {L::LabelPercentage, &FormPrintPoster::LabelPercentage, &FormPrintPoster::LabelPercentage_Click},
        {L::LabelInverses, &FormPrintPoster::LabelInverses, &FormPrintPoster::LabelInverses_Click},
        {L::LabelCheatSheet, &FormPrintPoster::LabelCheatSheet, &FormPrintPoster::LabelCheatSheet_Click},
        {L::LabelFirstScreenView, &FormPrintPoster::LabelFirstScreenView,
         &FormPrintPoster::LabelFirstScreenView_Click},
        {L::LabelFirstScreenPrint, &FormPrintPoster::LabelFirstScreenPrint,
         &FormPrintPoster::LabelFirstScreenPrint_Click},
        {L::LabelFirstScreenClose, &FormPrintPoster::LabelFirstScreenClose,
         &FormPrintPoster::LabelFirstScreenClose_Click},
        {L::LabelSecondScreenTopClose, &FormPrintPoster::LabelSecondScreenTopClose,
         &FormPrintPoster::LabelSecondScreenTopClose_Click},
        {L::LabelSecondScreenPrint, &FormPrintPoster::LabelSecondScreenPrint,
         &FormPrintPoster::LabelSecondScreenPrint_Click},
        {L::LabelSecondScreenClose, &FormPrintPoster::LabelSecondScreenClose,
         &FormPrintPoster::LabelSecondScreenClose_Click},
    };
    for (const Area& area : areas) {
        auto* label = new ClickArea(LayoutQt::name(area.control), LayoutQt::rect(area.control), true,
                                    PicturePosterViewScreen);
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
    enableScreen(firstScreenLabels_, viewScreenLabels_);
    orderTabs();
    // The window opens as it looks, with no area marked: the first Tab marks the first area.
    setFocus(Qt::OtherFocusReason);
}

// Tab goes through the areas of the screen shown, in reading order, the close square last, as in the
// main window; Space and Enter press the one with the focus.
void FormPrintPoster::orderTabs() {
    const std::array<ClickArea*, 11> readingOrder{LabelTextBox,
                                                  LabelPercentage,
                                                  LabelInverses,
                                                  LabelCheatSheet,
                                                  LabelFirstScreenView,
                                                  LabelFirstScreenPrint,
                                                  LabelFirstScreenClose,
                                                  LabelClose,
                                                  LabelSecondScreenPrint,
                                                  LabelSecondScreenClose,
                                                  LabelSecondScreenTopClose};
    for (ClickArea* area : readingOrder) {
        area->setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 1; i < readingOrder.size(); ++i) {
        QWidget::setTabOrder(readingOrder[i - 1], readingOrder[i]);
    }
}

// The areas of the one screen take clicks and the focus, those of the other none. The focus, when an
// area had it (the keyboard is in use), goes to the shown screen's first area.
void FormPrintPoster::enableScreen(std::span<ClickArea* const> shown, std::span<ClickArea* const> hidden) {
    const QWidget* focused = focusWidget();
    const bool areaFocused = focused != nullptr && focused->parentWidget() == PicturePosterViewScreen;
    for (ClickArea* label : hidden) {
        label->setEnabled(false);
    }
    for (ClickArea* label : shown) {
        label->setEnabled(true);
    }
    if (areaFocused && (focusWidget() == nullptr || !focusWidget()->isEnabled())) {
        shown.front()->setFocus(Qt::OtherFocusReason);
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
    enableScreen(viewScreenLabels_, firstScreenLabels_);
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
    enableScreen(firstScreenLabels_, viewScreenLabels_);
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
    PicturePrinting::preview(
        this, windowTitle(), [](QPrinter& printer) { return PicturePrinting::printPoster(printer); },
        [this](const QString& fault) {
            SideWindow::message(this, QStringLiteral("PosterMessage"), fault, QMessageBox::Ok);
        });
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
