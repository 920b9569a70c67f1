#include "FormFlashCard.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "ImageFiles.h"
#include "PicturePrinting.h"
#include "SideWindow.h"
#include "Twips.h"
#include "WindowShape.h"

#include <QPainter>

namespace {

const QColor background(0xF5, 0xF4, 0xEB);

const QSize titleSize(400, 24);
const QSize openingSize(398, 288);
const QSize cardSize(398, 267);

const QString frontFile = QStringLiteral("Images\\FlashButtonShow.JPG");
const QString backFile = QStringLiteral("Images\\FlashButtonHide.JPG");

QPixmap openingPicture() {
    return compiledPicture(QStringLiteral(":/pictures/flash_first.jpg"), openingSize);
}
QPixmap firstCardPicture() {
    return compiledPicture(QStringLiteral(":/pictures/flash_card.jpg"), cardSize);
}

} // namespace

QPointer<FormFlashCard> FormFlashCard::current_;

FormFlashCard::FormFlashCard() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    SideWindow::prepare(this, QStringLiteral("FormFlashCard"), QStringLiteral("Flash Cards"),
                        Twips::size(6030, 4320));
    ControlKit::setBackground(this, background);
    titleStrip_ = compiledPicture(QStringLiteral(":/pictures/flash_title.bmp"), titleSize);

    PicFirstFlash = ControlKit::place<QLabel>(this, "PicFirstFlash", Twips::rect(30, 360, 6015, 3975));
    ControlKit::setBackground(PicFirstFlash, background);
    ControlKit::showPicture(PicFirstFlash, openingPicture());
    PicFlash = ControlKit::place<QLabel>(this, "PicFlash", Twips::rect(30, 360, 6015, 4095));
    ControlKit::setBackground(PicFlash, background);
    ControlKit::showPicture(PicFlash, firstCardPicture());
    PicFlash->setProperty(tagProperty, QString::fromLatin1(tagShow));
    PicFlash->hide();

    struct Area {
        const char* name;
        ClickArea* FormFlashCard::*label;
        QLabel* FormFlashCard::*placedOn; // nullptr: the window
        QRect geometry;
        void (FormFlashCard::*handler)();
        bool showsButton;
    };
    const Area areas[] = {
        {"LabelClose", &FormFlashCard::LabelClose, nullptr, Twips::rect(5640, 120, 255, 255),
         &FormFlashCard::LabelClose_Click, true},
        {"LabelShowOnlyRemembered", &FormFlashCard::LabelShowOnlyRemembered, &FormFlashCard::PicFirstFlash,
         Twips::rect(480, 1080, 2775, 255), &FormFlashCard::LabelShowOnlyRemembered_Click, false},
        {"LabelRemembered", &FormFlashCard::LabelRemembered, &FormFlashCard::PicFirstFlash,
         Twips::rect(480, 2520, 1455, 255), &FormFlashCard::LabelRemembered_Click, false},
        {"LabelShowCards", &FormFlashCard::LabelShowCards, &FormFlashCard::PicFirstFlash,
         Twips::rect(240, 3240, 1695, 375), &FormFlashCard::LabelShowCards_Click, true},
        {"LabelPrintCards", &FormFlashCard::LabelPrintCards, &FormFlashCard::PicFirstFlash,
         Twips::rect(2160, 3240, 1695, 375), &FormFlashCard::LabelPrintCards_Click, true},
        {"LabelRemoveAll", &FormFlashCard::LabelRemoveAll, &FormFlashCard::PicFirstFlash,
         Twips::rect(3960, 3240, 1815, 375), &FormFlashCard::LabelRemoveAll_Click, false},
        {"LabelPrevious", &FormFlashCard::LabelPrevious, &FormFlashCard::PicFlash,
         Twips::rect(240, 3360, 975, 255), &FormFlashCard::LabelPrevious_Click, false},
        {"LabelShow", &FormFlashCard::LabelShow, &FormFlashCard::PicFlash, Twips::rect(1440, 3360, 975, 255),
         &FormFlashCard::LabelShow_Click, true},
        {"LabelNext", &FormFlashCard::LabelNext, &FormFlashCard::PicFlash, Twips::rect(2640, 3360, 1095, 255),
         &FormFlashCard::LabelNext_Click, false},
        {"LabelAddFlashCard", &FormFlashCard::LabelAddFlashCard, &FormFlashCard::PicFlash,
         Twips::rect(3840, 3360, 1815, 255), &FormFlashCard::LabelAddFlashCard_Click, false},
    };
    for (const Area& area : areas) {
        QWidget* parent = area.placedOn == nullptr ? static_cast<QWidget*>(this) : this->*area.placedOn;
        auto* label = new ClickArea(QString::fromLatin1(area.name), area.geometry, area.showsButton, parent);
        connect(label, &ClickArea::clicked, this, area.handler);
        this->*area.label = label;
    }
    // The close box lies on the window, above both pages.
    LabelClose->raise();
    SideWindow::reachBelowOutline(LabelClose);
}

void FormFlashCard::Open() {
    SideWindow::open(current_, [] {
        auto* window = new FormFlashCard; // deletes itself when closed
        window->Form_Load();
        return window;
    });
}

FormFlashCard* FormFlashCard::current() {
    return SideWindow::openWindow(current_);
}

QList<QPixmap> FormFlashCard::printedFaces() {
    const QPixmap front = ImageFiles::load(frontFile);
    QList<QPixmap> faces{front.isNull() ? firstCardPicture() : front};
    const QPixmap back = ImageFiles::load(backFile);
    if (!back.isNull()) {
        faces.append(back);
    }
    return faces;
}

void FormFlashCard::Form_Load() {
    SetWindowShape(this, roundedOutline);
}

void FormFlashCard::LabelShowCards_Click() {
    PicFlash->setVisible(true);
    PicFirstFlash->setVisible(false);
}

void FormFlashCard::LabelShow_Click() {
    if (PicFlash->property(tagProperty).toString() == QLatin1String(tagShow)) {
        ControlKit::showPicture(PicFlash, ImageFiles::loadOrPlaceholder(backFile, cardSize));
        PicFlash->setProperty(tagProperty, QString::fromLatin1(tagHide));
    } else {
        ControlKit::showPicture(PicFlash, ImageFiles::loadOrPlaceholder(frontFile, cardSize));
        PicFlash->setProperty(tagProperty, QString::fromLatin1(tagShow));
    }
}

void FormFlashCard::LabelClose_Click() {
    close();
}

void FormFlashCard::LabelPrintCards_Click() {
    PicturePrinting::printWithDialog(this, windowTitle(), printedFaces());
}

void FormFlashCard::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, titleStrip_);
}
