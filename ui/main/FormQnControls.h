#pragma once

#include "ControlKit.h"

#include <array>

class ClickableLabel;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class StartPages;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QWidget;

// The faces and sizes of the main window's texts.
namespace FormQnFonts {
inline constexpr ControlKit::FontUse text{"Arial", 9.75};
inline constexpr ControlKit::FontUse textBold{"Arial", 9.75, true};
inline constexpr ControlKit::FontUse paragraph{"Georgia", 9.75, true};
inline constexpr ControlKit::FontUse option{"Verdana", 8.25};
inline constexpr ControlKit::FontUse letter{"Verdana", 8.25, true};
inline constexpr ControlKit::FontUse field{"Verdana", 9.75, true};
inline constexpr ControlKit::FontUse steps{"Verdana", 11.25, true};
inline constexpr ControlKit::FontUse question{"Verdana", 15.75};
inline constexpr std::array all{text, textBold, paragraph, option, letter, field, steps, question};
} // namespace FormQnFonts

// The controls of the main window, named as the window names them. Built once with the window,
// owned by it through Qt parents.
struct FormQnControls {
    QCheckBox* CheckTimeConstraint = nullptr;
    QCheckBox* CheckShowAnswer = nullptr;

    QFrame* FrameStart = nullptr;
    StartPages* startPages = nullptr; // the pages inside FrameStart
    ClickableLabel* pictureStart = nullptr;
    QLabel* picProdList = nullptr;
    QLabel* PictureHowToOrder = nullptr;

    QFrame* FrameImageQN = nullptr;
    QLabel* ImageQn = nullptr;

    QFrame* FrameEnd = nullptr;
    ClickableLabel* LabelHere = nullptr;
    QLabel* Label1 = nullptr;

    QFrame* FrameOptions = nullptr;
    std::array<QRadioButton*, 4> Option{};      // Option1 to Option4
    std::array<QLabel*, 4> LabelOptionLetter{}; // "A" to "D" beside Option1 to Option4
    QButtonGroup* answerOptions = nullptr;

    QRadioButton* OptionComplex = nullptr;
    QRadioButton* OptionAverage = nullptr;
    QRadioButton* OptionSimple = nullptr;
    QButtonGroup* levelOptions = nullptr;

    QPlainTextEdit* TextHints = nullptr;
    QTimer* Timer1 = nullptr;

    QFrame* FrameQn = nullptr;
    QLabel* LabelQn1 = nullptr;
    QLabel* LabelQn = nullptr;

    QTreeWidget* TreeViewModules = nullptr;

    ClickableLabel* LabelMainClose = nullptr;
    ClickableLabel* LabelMainMinimize = nullptr;
    ClickableLabel* Label3 = nullptr;
    QLabel* LabelBreadcrum2 = nullptr;
    QLabel* LabelBreadcrum1 = nullptr;
    std::array<QLabel*, 5> ImageQn1{}; // the progress marks
    QLabel* LabelScore = nullptr;
    QLabel* LabelTime = nullptr;
    ClickableLabel* LabelHighScores = nullptr;
    ClickableLabel* ButtonQuit = nullptr;
    ClickableLabel* ButtonQuitDisabled = nullptr;
    ClickableLabel* ButtonSkip = nullptr;
    ClickableLabel* ButtonSkipDisabled = nullptr;
    ClickableLabel* ButtonNext = nullptr;
    ClickableLabel* ButtonNextDisabled = nullptr;
    ClickableLabel* ButtonExit = nullptr;
};

// Creates every control of the main window on `window`, laid out, coloured and stacked as designed,
// in the state before the load step.
FormQnControls buildFormQnControls(QWidget* window);
