#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class ClickArea;
class QLabel;

// The flash-card window: an opening page and a card page whose picture turns between its two
// faces. The face shown is kept in the tag of the card page's picture box `PicFlash`.
class FormFlashCard : public QWidget {
    Q_OBJECT

public:
    // Creates and shows the window if none is open (its load step runs then), otherwise brings
    // the open one to the front as it is. Modeless and without an owner.
    static void Open();

    // The open window, or nullptr.
    static FormFlashCard* current();

    // The card faces as printed: the front, and the back when its file can be read.
    static QList<QPixmap> printedFaces();

    // Name of the text-tag property of `PicFlash` and the two tags it holds.
    static constexpr const char* tagProperty = "Tag";
    static constexpr const char* tagShow = "ButtonShow";
    static constexpr const char* tagHide = "ButtonHide";

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FormFlashCard();

    void Form_Load();
    void LabelShowCards_Click();
    void LabelShow_Click();
    void LabelClose_Click();
    void LabelPrintCards_Click();
    // Areas without a button of their own; they take the click and do nothing.
    void LabelShowOnlyRemembered_Click() {}
    void LabelRemembered_Click() {}
    void LabelRemoveAll_Click() {}
    void LabelPrevious_Click() {}
    void LabelNext_Click() {}
    void LabelAddFlashCard_Click() {}

    static QPointer<FormFlashCard> current_;

    QPixmap titleStrip_;
    QLabel* PicFirstFlash = nullptr;
    QLabel* PicFlash = nullptr;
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
};
