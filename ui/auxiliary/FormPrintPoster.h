#pragma once

#include "SkinnedWindow.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <array>
#include <span>

class ClickArea;
class HighlightFrame;
class QLabel;

// The poster window: a first screen with the poster's functions and a view screen with the poster,
// both drawn into the one picture box, whose title bar moves the window. Which click areas work is a
// matter of their enabled states.
class FormPrintPoster : public SkinnedWindow {
    Q_OBJECT

public:
    // Creates and shows the window if none is open (its load step runs then), otherwise brings
    // the open one to the front with its current screen. Modeless and without an owner.
    static void Open();

    // The open window, or nullptr.
    static FormPrintPoster* current();

private:
    FormPrintPoster();

    void Form_Load();
    void LabelFirstScreenView_Click();
    void LabelSecondScreenClose_Click();
    void LabelSecondScreenTopClose_Click();
    void LabelClose_Click();
    void LabelFirstScreenClose_Click();
    void LabelFirstScreenPrint_Click();
    void LabelSecondScreenPrint_Click();
    void LabelTextBox_Click();
    void LabelPercentage_Click();
    void LabelInverses_Click();
    void LabelCheatSheet_Click();

    void orderTabs();
    void enableScreen(std::span<ClickArea* const> shown, std::span<ClickArea* const> hidden);
    void showFirstScreen();
    void showSection(const QRect& section);
    void printPoster();

    static QPointer<FormPrintPoster> current_;

    QLabel* PicturePosterViewScreen = nullptr;
    HighlightFrame* highlight_ = nullptr;
    ClickArea* LabelClose = nullptr;
    ClickArea* LabelTextBox = nullptr;
    ClickArea* LabelPercentage = nullptr;
    ClickArea* LabelInverses = nullptr;
    ClickArea* LabelCheatSheet = nullptr;
    ClickArea* LabelFirstScreenView = nullptr;
    ClickArea* LabelFirstScreenPrint = nullptr;
    ClickArea* LabelFirstScreenClose = nullptr;
    ClickArea* LabelSecondScreenTopClose = nullptr;
    ClickArea* LabelSecondScreenPrint = nullptr;
    ClickArea* LabelSecondScreenClose = nullptr;

    // In the order the screens enable and disable them.
    std::array<ClickArea*, 8> firstScreenLabels_{};
    std::array<ClickArea*, 3> viewScreenLabels_{};
};
