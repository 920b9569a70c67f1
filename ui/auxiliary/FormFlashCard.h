#pragma once

#include "CardDeck.h"

#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class ClickArea;
class PlayerRecords;
class QLabel;
class TextLayer;

// The flash-card window: an opening page and a card page that shows one card of the deck at a time,
// written over the picture of the face shown. The face is kept in the tag of the card page's
// picture box `PicFlash`. Own cards and remembered marks live only in the player's records.
class FormFlashCard : public QWidget {
    Q_OBJECT

public:
    // Creates and shows the window over the player's records if none is open (its load step runs
    // then), otherwise brings the open one to the front as it is. Modeless and without an owner.
    // The window closes when `recordsKeeper`, which keeps the records, is destroyed; without one,
    // `records` must outlive the window.
    static void Open(PlayerRecords& records, const QObject* recordsKeeper = nullptr);

    // The open window, or nullptr.
    static FormFlashCard* current();

    // Name of the text-tag property of `PicFlash` and the two tags it holds.
    static constexpr const char* tagProperty = "Tag";
    static constexpr const char* tagShow = "ButtonShow";
    static constexpr const char* tagHide = "ButtonHide";

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit FormFlashCard(PlayerRecords& records);
    void placeClickAreas();

    void Form_Load();
    void LabelShowCards_Click();
    void LabelShow_Click();
    void LabelClose_Click();
    void LabelPrintCards_Click();
    void LabelShowOnlyRemembered_Click();
    void LabelRemembered_Click();
    void LabelRemoveAll_Click();
    void LabelPrevious_Click();
    void LabelNext_Click();
    void LabelAddFlashCard_Click();
    void LabelMarkRemembered_Click();
    void LabelOwnCards_Click();

    bool cardPageShown() const;
    bool backShown() const;
    void showCard(std::size_t index);
    void cardAdded(const QString& word);
    void refreshOpeningPage();
    void refreshCard();
    void paintOpeningPage(QPainter& painter) const;
    void paintCard(QPainter& painter) const;
    // A message over this window, modal to it alone; `onYes` runs when a question is answered Yes.
    void message(const QString& text, QMessageBox::StandardButtons buttons, std::function<void()> onYes = {});

    static QPointer<FormFlashCard> current_;

    CardDeck deck_;
    bool onlyRemembered_ = false;
    std::vector<FlashCard> run_; // what the card page runs through, fixed when it is shown
    std::size_t index_ = 0;

    QPixmap titleStrip_;
    QLabel* PicFirstFlash = nullptr;
    QLabel* PicFlash = nullptr;
    TextLayer* openingText_ = nullptr;
    TextLayer* cardText_ = nullptr;
    ClickArea* LabelClose = nullptr;
    ClickArea* LabelShowOnlyRemembered = nullptr;
    ClickArea* LabelRemembered = nullptr;
    ClickArea* LabelShowCards = nullptr;
    ClickArea* LabelPrintCards = nullptr;
    ClickArea* LabelRemoveAll = nullptr;
    ClickArea* LabelPrevious = nullptr;
    ClickArea* LabelShow = nullptr;
    ClickArea* LabelNext = nullptr;
    ClickArea* LabelAddFlashCard = nullptr;
    ClickArea* LabelMarkRemembered = nullptr;
    ClickArea* LabelOwnCards = nullptr;
};
