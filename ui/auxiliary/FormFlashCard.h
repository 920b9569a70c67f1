#pragma once

#include "CardDeck.h"
#include "RunKeeper.h"
#include "SkinnedWindow.h"
#include "schedule/DeckSettings.h"
#include "schedule/StudySession.h"

#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class ClickArea;
class PlayerRecords;
class QLabel;
class QSpinBox;
class TextLayer;

// The flash-card window: an opening page and a card page that shows one card of the deck at a time,
// written over the picture of the face shown. The face is kept in the tag of the card page's
// picture box `PicFlash`. Own cards, remembered marks, the deck's schedule and its settings live only
// in the player's records. "Study" runs the day's due and new cards on the card page, graded 1 to 4.
// Its title strip is its skin, and the title bar that strip and the pages draw moves the window.
class FormFlashCard : public SkinnedWindow {
    Q_OBJECT

public:
    // The time the day's study is counted by, as the runs' time is.
    using Now = RunKeeper::Now;

    // Creates and shows the window over the player's records if none is open (its load step runs
    // then), otherwise brings the open one to the front as it is. Modeless and without an owner.
    // The window closes when `recordsKeeper`, which keeps the records, is destroyed; without one,
    // `records` must outlive the window.
    static void Open(PlayerRecords& records, const QObject* recordsKeeper = nullptr);
    // As Open, with the day's study counted by `now`.
    static void openWithClock(PlayerRecords& records, Now now, const QObject* recordsKeeper = nullptr);

    // The open window, or nullptr.
    static FormFlashCard* current();

    // Name of the text-tag property of `PicFlash` and the two tags it holds.
    static constexpr const char* tagProperty = "Tag";
    static constexpr const char* tagShow = "ButtonShow";
    static constexpr const char* tagHide = "ButtonHide";

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormFlashCard(PlayerRecords& records, Now now);
    void placeClickAreas();
    void placeSettingBoxes();
    void nameStudyAreas();
    void orderTabs();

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
    void LabelShowNotRemembered_Click();
    void LabelShuffle_Click();
    void LabelStudy_Click();
    void LabelAgain_Click() { grade(Grade::Again); }
    void LabelHard_Click() { grade(Grade::Hard); }
    void LabelGood_Click() { grade(Grade::Good); }
    void LabelEasy_Click() { grade(Grade::Easy); }
    void LabelOwnCards_Click();

    bool cardPageShown() const;
    bool backShown() const;
    bool studying() const { return session_.has_value(); }
    void showPage(bool cardPage);
    void showCard(std::size_t index);
    const FlashCard* shownCard() const;
    std::vector<FlashCard> runCards() const;
    QString nothingToRun(const QString& verb) const;
    void setFilter(DeckFilter filter);
    void keepSetting(const char* key);

    void showFace(bool back);
    QString comeBackSummary() const;
    void grade(Grade grade);
    void endStudy();
    void showStudyAreas();
    int today() const;
    StudySession::Counts dayCounts() const;
    void paintStudyButtons(QPainter& painter) const;
    QString studyText() const;
    void cardAdded(const QString& word);
    void refreshOpeningPage();
    void refreshCard();
    void paintOpeningPage(QPainter& painter) const;
    void paintCard(QPainter& painter) const;
    // A message over this window, modal to it alone; `onYes` runs when a question is answered Yes.
    void message(const QString& text, QMessageBox::StandardButtons buttons, std::function<void()> onYes = {});

    static QPointer<FormFlashCard> current_;

    PlayerRecords& records_;
    CardDeck deck_;
    Now now_;
    DeckSettings settings_;
    std::vector<FlashCard> run_; // what the card page runs through, fixed when it is shown
    std::size_t index_ = 0;
    std::optional<StudySession> session_; // while the day's cards are studied
    std::size_t graded_ = 0;              // grades given in this session
    StudySession::Counts counts_;         // the day's, as the opening page last counted them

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
    ClickArea* LabelStudy = nullptr;
    ClickArea* LabelShowNotRemembered = nullptr;
    ClickArea* LabelShuffle = nullptr;
    ClickArea* LabelShowAnswer = nullptr;
    ClickArea* LabelAgain = nullptr;
    ClickArea* LabelHard = nullptr;
    ClickArea* LabelGood = nullptr;
    ClickArea* LabelEasy = nullptr;
    QSpinBox* SpinDailyLimit = nullptr;
    QSpinBox* SpinRetention = nullptr;
    ClickArea* LabelOwnCards = nullptr;
};
