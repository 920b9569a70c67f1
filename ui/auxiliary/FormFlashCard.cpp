/*
 * Builds the flash-card side window and runs its card page. The constructor reads the deck
 * settings from the records and lays out the opening page picture and the hidden card page
 * picture. It then places click areas over the buttons the pictures draw, the setting boxes and
 * the tab order, and adds text layers whose callbacks paint over each picture. At most one window
 * exists at a time: current_ tracks it through SideWindow::open. The card page steps through a
 * fixed run_ by index_, with the face shown kept as PicFlash's tag. A study session swaps the
 * picture, takes grade keys and stops navigation.
 */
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
#include <QSpinBox>

namespace {

namespace L = Layout::FormFlashCard;

const QColor background = LayoutQt::colour(Palette::paper);

// Sizes of the neutral placeholders shown when a picture cannot be read.
const QSize titleSize(400, 24);
const QSize openingSize(398, 288);
const QSize cardSize(398, 267);

// The two face pictures are read from files at run time, by these backslash paths. The study
// picture is compiled in.
const QString frontFile = QStringLiteral("Images\\FlashButtonShow.JPG");
const QString backFile = QStringLiteral("Images\\FlashButtonHide.JPG");
const QString studyPicture = QStringLiteral(":/pictures/flash_study.jpg");

} // namespace

// A guarded pointer, so it reads null once the window is deleted.
QPointer<FormFlashCard> FormFlashCard::current_;

// The initialisers run in declaration order (records_, deck_, now_, settings_). Each of them uses
// the `records` parameter, not the members.
FormFlashCard::FormFlashCard(PlayerRecords& records, Now now)
    : records_(records), deck_(records), now_(std::move(now)),
      settings_(DeckSettings::read(records.settings())) {
    SideWindow::prepare(this, QStringLiteral("FormFlashCard"), QStringLiteral("Flash Cards"),
                        LayoutQt::size(L::window));
    ControlKit::setBackground(this, background);
    // The card page's keys come to the window; Tab passes it by for the opening page's controls.
    setFocusPolicy(Qt::ClickFocus);
    // Falls back to a placeholder of the title strip's size when the compiled picture cannot be
    // read.
    setSkin(compiledPicture(QStringLiteral(":/pictures/flash_title.bmp"), titleSize).toImage());
    // No caption bar: this window stays where it opens, as its outline cuts the system title bar away.

    PicFirstFlash = ControlKit::place<QLabel>(this, L::PicFirstFlash);
    ControlKit::setBackground(PicFirstFlash, background);
    ControlKit::showPicture(PicFirstFlash,
                            compiledPicture(QStringLiteral(":/pictures/flash_first.jpg"), openingSize));
    PicFlash = ControlKit::place<QLabel>(this, L::PicFlash);
    ControlKit::setBackground(PicFlash, background);
    ControlKit::showPicture(PicFlash, compiledPicture(QStringLiteral(":/pictures/flash_card.jpg"), cardSize));
    // The card page starts on its front, so backShown() is false until a face is flipped.
    PicFlash->setProperty(tagProperty, QString::fromLatin1(tagShow));
    PicFlash->hide();

    // The order matters. orderTabs dereferences the click areas and spin boxes these calls create,
    // and refreshOpeningPage writes to openingText_, so both must come after the objects they use.
    placeClickAreas();
    placeSettingBoxes();
    nameStudyAreas();
    orderTabs();
    // Each text layer is a child of its page picture and paints through a callback into this
    // window, so it shows and hides with its page.
    openingText_ = new TextLayer(
        QStringLiteral("OpeningText"), [this](QPainter& p) { paintOpeningPage(p); }, PicFirstFlash);
    cardText_ = new TextLayer(
        QStringLiteral("CardText"), [this](QPainter& p) { paintCard(p); }, PicFlash);
    refreshOpeningPage();
}

// Creates every click area from one table, so an area's name, parent page, rectangle, handler and
// the member that stores it are kept together.
void FormFlashCard::placeClickAreas() {
    struct Area {
        QString name;
        ClickArea* FormFlashCard::*label;
        QLabel* FormFlashCard::*placedOn; // nullptr: the window
        QRect geometry;
        void (FormFlashCard::*handler)();
    };
    // Takes the name and rectangle from the layout entry, so most rows need only the member
    // pointers.
    auto laidOut = [](const Layout::Control& control, ClickArea* FormFlashCard::*label,
                      QLabel* FormFlashCard::*placedOn, void (FormFlashCard::*handler)()) {
        return Area{LayoutQt::name(control), label, placedOn, LayoutQt::rect(control), handler};
    };
    // LabelShowAnswer uses the same handler as LabelShow, so both flip the face. The last row has
    // no layout entry: its rectangle is the card's remembered box moved by the card's offset on
    // the page.
    const Area areas[] = {
        laidOut(L::LabelClose, &FormFlashCard::LabelClose, nullptr, &FormFlashCard::LabelClose_Click),
        laidOut(L::LabelStudy, &FormFlashCard::LabelStudy, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelStudy_Click),
        laidOut(L::LabelShowOnlyRemembered, &FormFlashCard::LabelShowOnlyRemembered,
                &FormFlashCard::PicFirstFlash, &FormFlashCard::LabelShowOnlyRemembered_Click),
        laidOut(L::LabelShowNotRemembered, &FormFlashCard::LabelShowNotRemembered,
                &FormFlashCard::PicFirstFlash, &FormFlashCard::LabelShowNotRemembered_Click),
        laidOut(L::LabelShuffle, &FormFlashCard::LabelShuffle, &FormFlashCard::PicFirstFlash,
                &FormFlashCard::LabelShuffle_Click),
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
        laidOut(L::LabelShowAnswer, &FormFlashCard::LabelShowAnswer, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelShow_Click),
        laidOut(L::LabelAgain, &FormFlashCard::LabelAgain, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelAgain_Click),
        laidOut(L::LabelHard, &FormFlashCard::LabelHard, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelHard_Click),
        laidOut(L::LabelGood, &FormFlashCard::LabelGood, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelGood_Click),
        laidOut(L::LabelEasy, &FormFlashCard::LabelEasy, &FormFlashCard::PicFlash,
                &FormFlashCard::LabelEasy_Click),
        // The card's remembered box, where the card page's picture draws it.
        {QStringLiteral("LabelMarkRemembered"), &FormFlashCard::LabelMarkRemembered, &FormFlashCard::PicFlash,
         FlashCardDrawing::rememberedArea().translated(FlashCardDrawing::cardOnPage.topLeft()),
         &FormFlashCard::LabelMarkRemembered_Click},
    };
    for (const Area& area : areas) {
        // A null page pointer places the area on the window itself. Otherwise the area is placed
        // on the page picture the member names.
        QWidget* parent = area.placedOn == nullptr ? static_cast<QWidget*>(this) : this->*area.placedOn;
        // Every area lies over a button or a box the pictures draw.
        auto* label = new ClickArea(area.name, area.geometry, true, parent);
        // Connects through the member-function pointer from the table.
        connect(label, &ClickArea::clicked, this, area.handler);
        // Stores the new area through the member pointer, so the named field, such as LabelStudy,
        // holds it from here on.
        this->*area.label = label;
    }
    // The close box lies on the window, above both pages.
    LabelClose->raise();
    SideWindow::reachBelowOutline(LabelClose);
    // Runs only once every area exists, after the loop.
    showStudyAreas();
}

// The opening page is worked by keyboard as the main window is: Tab from control to control, in
// the order they are read, each framed while it has the focus; Space or Enter presses.
void FormFlashCard::orderTabs() {
    // Every entry must already be non-null, which is why the constructor calls this after
    // placeClickAreas and placeSettingBoxes.
    QWidget* const chain[] = {
        LabelStudy,    SpinDailyLimit,  SpinRetention, LabelShowOnlyRemembered, LabelShowNotRemembered,
        LabelShuffle,  LabelRemembered, LabelOwnCards, LabelShowCards,          LabelPrintCards,
        LabelRemoveAll};
    for (QWidget* control : chain) {
        // StrongFocus lets Tab reach click areas, which the window's own ClickFocus would skip.
        control->setFocusPolicy(Qt::StrongFocus);
    }
    // Links neighbours pairwise: the 11 controls need 10 calls.
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void FormFlashCard::Open(PlayerRecords& records, const QObject* recordsKeeper) {
    // The study day is counted by the system clock.
    openWithClock(records, std::chrono::system_clock::now, recordsKeeper);
}

void FormFlashCard::openWithClock(PlayerRecords& records, Now now, const QObject* recordsKeeper) {
    // The factory captures `records` and `now` by reference and moves from `now`, so it is valid
    // only while openWithClock is still running.
    SideWindow::open(current_, [&records, &now, recordsKeeper] {
        auto* window = new FormFlashCard(records, std::move(now)); // deletes itself when closed
        // Without a keeper nothing closes the window early, and the caller must keep `records`
        // alive.
        if (recordsKeeper != nullptr) {
            // Past its keeper the deck would read records that are gone.
            connect(recordsKeeper, &QObject::destroyed, window, &QWidget::close);
        }
        // The load step runs only for a newly created window, never when an open one is brought
        // forward.
        window->Form_Load();
        return window;
    });
}

FormFlashCard* FormFlashCard::current() {
    return SideWindow::openWindow(current_);
}

void FormFlashCard::Form_Load() {
    // Cuts the window to its rounded outline and starts keyboard focus on Study.
    SetWindowShape(this, roundedOutline);
    LabelStudy->setFocus();
}

bool FormFlashCard::cardPageShown() const {
    // isHidden rather than isVisible, so the answer follows the page's own setting even before the
    // window is shown.
    return !PicFlash->isHidden();
}

bool FormFlashCard::backShown() const {
    // Anything other than the front tag counts as the back, including a missing tag.
    return PicFlash->property(tagProperty).toString() != QLatin1String(tagShow);
}

void FormFlashCard::LabelShowCards_Click() {
    // Takes a fresh snapshot of the cards for the current filter and order. Later changes to the
    // deck do not alter it until it is taken again.
    run_ = runCards();
    if (run_.empty()) {
        // With an empty run the card page is never shown, so index_ cannot point past run_.
        message(nothingToRun(QStringLiteral("show")), QMessageBox::Ok);
        return;
    }
    showPage(true);
    showCard(0);
}

// The pages take turns; the card page's keys go to the window, the opening page starts at Study.
void FormFlashCard::showPage(bool cardPage) {
    // Exactly one page is visible at a time.
    PicFlash->setVisible(cardPage);
    PicFirstFlash->setVisible(!cardPage);
    showStudyAreas();
    if (cardPage) {
        setFocus();
    } else {
        refreshOpeningPage(); // the day may have turned meanwhile
        LabelStudy->setFocus();
    }
}

void FormFlashCard::LabelShow_Click() {
    // While studying, the answer once shown stays until the card is graded.
    if (!(studying() && backShown())) {
        // Outside a study session this toggles the face both ways. While studying it only turns
        // the front to the back.
        showFace(!backShown());
    }
}

// A study session shows one picture for both faces; its buttons change with the face.
void FormFlashCard::showFace(bool back) {
    // A study session uses the compiled study picture for both faces. Otherwise each face reads
    // its own file, with a placeholder of the card size when the file is missing.
    ControlKit::showPicture(
        PicFlash, studying() ? compiledPicture(studyPicture, cardSize)
                             : ImageFiles::loadOrPlaceholder(back ? backFile : frontFile, cardSize));
    // The tag must change before refreshCard, because refreshCard reads it through backShown().
    PicFlash->setProperty(tagProperty, QString::fromLatin1(back ? tagHide : tagShow));
    showStudyAreas();
    refreshCard();
}

void FormFlashCard::LabelClose_Click() {
    close();
}

void FormFlashCard::LabelPrevious_Click() {
    if (!run_.empty()) {
        // Adding the size before subtracting keeps the unsigned index from wrapping below zero.
        // From card 0 of 5 this gives (0 + 5 - 1) % 5 = 4, the last card.
        showCard((index_ + run_.size() - 1) % run_.size());
    }
}

void FormFlashCard::LabelNext_Click() {
    if (!run_.empty()) {
        // Wraps from the last card to the first: from index 4 of 5 it gives 0.
        showCard((index_ + 1) % run_.size());
    }
}

// A card comes up with its first face.
void FormFlashCard::showCard(std::size_t index) {
    index_ = index;
    // While studying, LabelShow_Click leaves a shown back alone, so in a session the back stays on
    // screen here.
    if (backShown()) {
        LabelShow_Click();
    }
    // Runs even when the face did not change, so the position text follows the new index.
    refreshCard();
}

// Esc is the side windows' own: it closes the window before the key comes here.
void FormFlashCard::keyPressEvent(QKeyEvent* event) {
    // On the opening page keys get the default handling, so Tab and Space reach the focused
    // controls.
    if (!cardPageShown()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (studying()) {
        // Keys 1 to 4 give the grades in the same order as the four grade buttons.
        static constexpr std::pair<int, Grade> gradeKeys[] = {{Qt::Key_1, Grade::Again},
                                                              {Qt::Key_2, Grade::Hard},
                                                              {Qt::Key_3, Grade::Good},
                                                              {Qt::Key_4, Grade::Easy}};
        for (const auto& [key, given] : gradeKeys) {
            if (event->key() == key) {
                grade(given);
                return;
            }
        }
        // Left and Right are swallowed here so they never reach the switch below. Space and R
        // still work during a session.
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            return; // a study session has no going back and forth
        }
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
        // Unhandled keys go to the base class.
        QWidget::keyPressEvent(event);
    }
}

void FormFlashCard::message(const QString& text, QMessageBox::StandardButtons buttons,
                            std::function<void()> onYes) {
    SideWindow::message(this, QStringLiteral("FlashCardMessage"), text, buttons, std::move(onYes));
}
