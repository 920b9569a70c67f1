#include "FormFlashCard.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "FlashCardDrawing.h"
#include "ImageFiles.h"
#include "LayoutQt.h"
#include "SideWindow.h"
#include "SideWindowsLayout.h"
#include "TextLayer.h"
#include "WindowShape.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

namespace L = Layout::FormFlashCard;

const QColor background = LayoutQt::colour(Palette::paper);

const QSize titleSize(400, 24);
const QSize openingSize(398, 288);
const QSize cardSize(398, 267);

const QString frontFile = QStringLiteral("Images\\FlashButtonShow.JPG");
const QString backFile = QStringLiteral("Images\\FlashButtonHide.JPG");

} // namespace

QPointer<FormFlashCard> FormFlashCard::current_;

FormFlashCard::FormFlashCard(PlayerRecords& records)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), deck_(records) {
    SideWindow::prepare(this, QStringLiteral("FormFlashCard"), QStringLiteral("Flash Cards"),
                        LayoutQt::size(L::window));
    ControlKit::setBackground(this, background);
    setFocusPolicy(Qt::StrongFocus);
    titleStrip_ = compiledPicture(QStringLiteral(":/pictures/flash_title.bmp"), titleSize);

    PicFirstFlash = ControlKit::place<QLabel>(this, L::PicFirstFlash);
    ControlKit::setBackground(PicFirstFlash, background);
    ControlKit::showPicture(PicFirstFlash,
                            compiledPicture(QStringLiteral(":/pictures/flash_first.jpg"), openingSize));
    PicFlash = ControlKit::place<QLabel>(this, L::PicFlash);
    ControlKit::setBackground(PicFlash, background);
    ControlKit::showPicture(PicFlash, compiledPicture(QStringLiteral(":/pictures/flash_card.jpg"), cardSize));
    PicFlash->setProperty(tagProperty, QString::fromLatin1(tagShow));
    PicFlash->hide();

    placeClickAreas();
    openingText_ = new TextLayer(
        QStringLiteral("OpeningText"), [this](QPainter& p) { paintOpeningPage(p); }, PicFirstFlash);
    cardText_ = new TextLayer(
        QStringLiteral("CardText"), [this](QPainter& p) { paintCard(p); }, PicFlash);
    refreshOpeningPage();
}

void FormFlashCard::placeClickAreas() {
    struct Area {
        QString name;
        ClickArea* FormFlashCard::*label;
        QLabel* FormFlashCard::*placedOn; // nullptr: the window
        QRect geometry;
        void (FormFlashCard::*handler)();
    };
    auto laidOut = [](const Layout::Control& control, ClickArea* FormFlashCard::*label,
                      QLabel* FormFlashCard::*placedOn, void (FormFlashCard::*handler)()) {
        return Area{LayoutQt::name(control), label, placedOn, LayoutQt::rect(control), handler};
    };
    const Area areas[] = {
        laidOut(L::LabelClose, &FormFlashCard::LabelClose, nullptr, &FormFlashCard::LabelClose_Click),
        laidOut(L::LabelShowOnlyRemembered, &FormFlashCard::LabelShowOnlyRemembered,
                &FormFlashCard::PicFirstFlash, &FormFlashCard::LabelShowOnlyRemembered_Click),
        laidOut(L::LabelRemembered, &FormFlashCard::LabelRemembered, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelRemembered_Click),
        laidOut(L::LabelShowCards, &FormFlashCard::LabelShowCards, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelShowCards_Click),
        laidOut(L::LabelPrintCards, &FormFlashCard::LabelPrintCards, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelPrintCards_Click),
        laidOut(L::LabelRemoveAll, &FormFlashCard::LabelRemoveAll, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelRemoveAll_Click),
        laidOut(L::LabelOwnCards, &FormFlashCard::LabelOwnCards, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelOwnCards_Click),
        laidOut(L::LabelPrevious, &FormFlashCard::LabelPrevious, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelPrevious_Click),
        laidOut(L::LabelShow, &FormFlashCard::LabelShow, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelShow_Click),
        laidOut(L::LabelNext, &FormFlashCard::LabelNext, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelNext_Click),
        laidOut(L::LabelAddFlashCard, &FormFlashCard::LabelAddFlashCard, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelAddFlashCard_Click),
        // The card's remembered box, where the card page's picture draws it.
        {QStringLiteral("LabelMarkRemembered"), &FormFlashCard::LabelMarkRemembered, &FormFlashCard::PicFlash,
         FlashCardDrawing::rememberedArea().translated(FlashCardDrawing::cardOnPage.topLeft()),
         &FormFlashCard::LabelMarkRemembered_Click},
    };
    for (const Area& area : areas) {
        QWidget* parent = area.placedOn == nullptr ? static_cast<QWidget*>(this) : this->*area.placedOn;
        // Every area lies over a button or a box the pictures draw.
        auto* label = new ClickArea(area.name, area.geometry, true, parent);
        connect(label, &ClickArea::clicked, this, area.handler);
        this->*area.label = label;
    }
    // The close box lies on the window, above both pages.
    LabelClose->raise();
    SideWindow::reachBelowOutline(LabelClose);
}

void FormFlashCard::Open(PlayerRecords& records, const QObject* recordsKeeper) {
    SideWindow::open(current_, [&records, recordsKeeper] {
        auto* window = new FormFlashCard(records); // deletes itself when closed
        if (recordsKeeper != nullptr) {
            // Past its keeper the deck would read records that are gone.
            connect(recordsKeeper, &QObject::destroyed, window, &QWidget::close);
        }
        window->Form_Load();
        return window;
    });
}

FormFlashCard* FormFlashCard::current() {
    return SideWindow::openWindow(current_);
}

void FormFlashCard::Form_Load() {
    SetWindowShape(this, roundedOutline);
}

bool FormFlashCard::cardPageShown() const {
    return !PicFlash->isHidden();
}

bool FormFlashCard::backShown() const {
    return PicFlash->property(tagProperty).toString() != QLatin1String(tagShow);
}

void FormFlashCard::LabelShowCards_Click() {
    run_ = deck_.cards(onlyRemembered_);
    if (run_.empty()) {
        message(QStringLiteral("No card is marked remembered yet, so there is nothing to show.\n\n"
                               "Untick \"Show only remembered cards\" to see the whole deck, and tick "
                               "Remembered (or press R) on the cards you know."),
                QMessageBox::Ok);
        return;
    }
    PicFlash->setVisible(true);
    PicFirstFlash->setVisible(false);
    showCard(0);
    setFocus();
}

void FormFlashCard::LabelShow_Click() {
    if (PicFlash->property(tagProperty).toString() == QLatin1String(tagShow)) {
        ControlKit::showPicture(PicFlash, ImageFiles::loadOrPlaceholder(backFile, cardSize));
        PicFlash->setProperty(tagProperty, QString::fromLatin1(tagHide));
    } else {
        ControlKit::showPicture(PicFlash, ImageFiles::loadOrPlaceholder(frontFile, cardSize));
        PicFlash->setProperty(tagProperty, QString::fromLatin1(tagShow));
    }
    refreshCard();
}

void FormFlashCard::LabelClose_Click() {
    close();
}

void FormFlashCard::LabelPrevious_Click() {
    if (!run_.empty()) {
        showCard((index_ + run_.size() - 1) % run_.size());
    }
}

void FormFlashCard::LabelNext_Click() {
    if (!run_.empty()) {
        showCard((index_ + 1) % run_.size());
    }
}

// A card comes up with its first face.
void FormFlashCard::showCard(std::size_t index) {
    index_ = index;
    if (backShown()) {
        LabelShow_Click();
    }
    refreshCard();
}

void FormFlashCard::keyPressEvent(QKeyEvent* event) {
    if (!cardPageShown()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        LabelPrevious_Click();
        break;
    case Qt::Key_Right:
        LabelNext_Click();
        break;
    case Qt::Key_Space:
        LabelShow_Click();
        break;
    case Qt::Key_R:
        LabelMarkRemembered_Click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FormFlashCard::message(const QString& text, QMessageBox::StandardButtons buttons,
                            std::function<void()> onYes) {
    SideWindow::message(this, QStringLiteral("FlashCardMessage"), text, buttons, std::move(onYes));
}

void FormFlashCard::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, titleStrip_);
}
