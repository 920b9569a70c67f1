#pragma once

#include "Twips.h"

#include <array>

// The main window's controls, in stacking order (the first listed lies on top), each in its
// container. The window places them from here, the skin is drawn around them and the tests loop
// over them.
namespace Layout::FormQn {

inline constexpr Rect window{0, 0, 11970, 8895}; // outer size; 798 × 593 pixels

inline constexpr Control CheckTimeConstraint{"CheckTimeConstraint", "FormQn", {120, 6240, 3255, 375}};
inline constexpr Control CheckShowAnswer{"CheckShowAnswer", "FormQn", {120, 6000, 3255, 255}};

inline constexpr Control FrameStart{"FrameStart", "FormQn", {3585, 2040, 8270, 6160}};
// The start frame's pages fill it; one shows at a time.
inline constexpr Rect startPageArea{0, 0, FrameStart.rect.width, FrameStart.rect.height};
inline constexpr Control StartPages{"StartPages", "FrameStart", startPageArea};
inline constexpr Control WelcomePage{"WelcomePage", "StartPages", startPageArea};
inline constexpr Control ModulePage{"ModulePage", "StartPages", startPageArea};
inline constexpr Control ProductListPage{"ProductListPage", "StartPages", startPageArea};
inline constexpr Control HowToOrderPage{"HowToOrderPage", "StartPages", startPageArea};
inline constexpr Control TestPage{"TestPage", "StartPages", startPageArea};
inline constexpr Control pictureStart{"pictureStart", "ModulePage", {3840, 3690, 1585, 375}};
inline constexpr Control picProdList{"picProdList", "ProductListPage", {30, 840, 8190, 4410}};
inline constexpr Control PictureHowToOrder{"PictureHowToOrder", "HowToOrderPage", {720, 360, 6975, 5535}};
inline constexpr Control LabelSuiteProd{"LabelSuiteProd", "ProductListPage", {2280, 480, 3975, 495}};
inline constexpr Control labelThirdPara{"labelThirdPara", "WelcomePage", {600, 4080, 6255, 615}};
inline constexpr Control Label6{"Label6", "ModulePage", {2880, 1680, 3615, 495}};
inline constexpr Control LabelInstruction1{"LabelInstruction1", "ModulePage", {2400, 2280, 3495, 495}};
inline constexpr Control LabelInstruction2{"LabelInstruction2", "ModulePage", {2400, 3000, 4335, 495}};
inline constexpr Control LabelInstruction3{"LabelInstruction3", "ModulePage", {2400, 3720, 2055, 375}};
inline constexpr Control labelFirstPara{"labelFirstPara", "WelcomePage", {600, 1200, 6615, 855}};
inline constexpr Control labelSecondPara{"labelSecondPara", "WelcomePage", {600, 2280, 6495, 1575}};
// Under the paragraphs, on the tree root's page only.
inline constexpr Control LabelProgress{"LabelProgress", "WelcomePage", {600, 4920, 1500, 300}};

inline constexpr Control FrameImageQN{"FrameImageQN", "FormQn", {3600, 2040, 8270, 4815}};
inline constexpr Control ImageQn{"ImageQn", "FrameImageQN", {0, 120, 9105, 5805}};

// Exactly over the start frame.
inline constexpr Control FrameEnd{"FrameEnd", "FormQn", FrameStart.rect};
inline constexpr Control LabelHere{"LabelHere", "FrameEnd", {5160, 3000, 1335, 375}};
inline constexpr Control Label1{"Label1", "FrameEnd", {2640, 3000, 2655, 375}};

inline constexpr Control FrameOptions{"FrameOptions", "FormQn", {3620, 7140, 8220, 495}};
// Four like places across the strip, each a letter and its option after it, so that the letter never
// lies over a caption and every caption has the same room.
inline constexpr std::array<Control, 4> LabelOptionLetter{{
    {"LabelOptionLetter1", "FrameOptions", {120, 120, 195, 240}},
    {"LabelOptionLetter2", "FrameOptions", {2130, 120, 195, 240}},
    {"LabelOptionLetter3", "FrameOptions", {4140, 120, 195, 240}},
    {"LabelOptionLetter4", "FrameOptions", {6150, 120, 195, 240}},
}};
inline constexpr std::array<Control, 4> Option{{
    {"Option1", "FrameOptions", {315, 120, 1755, 240}},
    {"Option2", "FrameOptions", {2325, 120, 1755, 240}},
    {"Option3", "FrameOptions", {4335, 120, 1755, 240}},
    {"Option4", "FrameOptions", {6345, 120, 1755, 240}},
}};

inline constexpr Control OptionComplex{"OptionComplex", "FormQn", {120, 4920, 3135, 375}};
inline constexpr Control OptionAverage{"OptionAverage", "FormQn", {120, 4620, 3135, 375}};
inline constexpr Control OptionSimple{"OptionSimple", "FormQn", {120, 4320, 3135, 375}};
inline constexpr Control TextHints{"TextHints", "FormQn", {120, 7170, 3220, 1095}};

inline constexpr Control FrameQn{"FrameQn", "FormQn", {3600, 2040, 8250, 4935}};
inline constexpr Control LabelQn1{"LabelQn1", "FrameQn", {75, 240, 8100, 1935}};
inline constexpr Control LabelQn{"LabelQn", "FrameQn", {75, 2160, 8100, 2655}};

inline constexpr Control TreeViewModules{"TreeViewModules", "FormQn", {120, 1040, 3240, 2715}};

// Below the 22 rows the outline cuts away and clear of its rounded corner, over the boxes the skin
// draws there, so the whole of each box shows and takes the click.
inline constexpr Control LabelMainClose{"LabelMainClose", "FormQn", {11640, 360, 240, 240}};
inline constexpr Control LabelMainMinimize{"LabelMainMinimize", "FormQn", {11370, 360, 240, 240}};
inline constexpr Control Label3{"Label3", "FormQn", {8040, 8520, 1575, 255}}; // Help
inline constexpr Control LabelBreadcrum2{"LabelBreadcrum2", "FormQn", {3600, 1080, 8175, 255}};
inline constexpr Control LabelBreadcrum1{"LabelBreadcrum1", "FormQn", {3600, 795, 8175, 375}};

// The progress marks, 480 twips apart.
inline constexpr std::array<Control, 5> ImageQn1{{
    {"ImageQn1(0)", "FormQn", {4560, 1635, 375, 375}},
    {"ImageQn1(1)", "FormQn", {5040, 1635, 375, 375}},
    {"ImageQn1(2)", "FormQn", {5520, 1635, 375, 375}},
    {"ImageQn1(3)", "FormQn", {6000, 1635, 375, 375}},
    {"ImageQn1(4)", "FormQn", {6480, 1635, 375, 375}},
}};

inline constexpr Control LabelScore{"LabelScore", "FormQn", {8400, 1680, 735, 255}};
inline constexpr Control LabelTime{"LabelTime", "FormQn", {10680, 1680, 855, 255}};
inline constexpr Control LabelHighScores{"LabelHighScores", "FormQn", {6120, 8520, 1455, 255}};
inline constexpr Control ButtonQuit{"ButtonQuit", "FormQn", {8490, 7790, 1740, 315}};
inline constexpr Control ButtonQuitDisabled{"ButtonQuitDisabled", "FormQn", {9120, 7800, 690, 315}};
inline constexpr Control ButtonSkip{"ButtonSkip", "FormQn", {6600, 7790, 1740, 315}};
inline constexpr Control ButtonSkipDisabled{"ButtonSkipDisabled", "FormQn", {7080, 7800, 690, 315}};
inline constexpr Control ButtonNext{"ButtonNext", "FormQn", {4710, 7790, 1740, 315}};
inline constexpr Control ButtonNextDisabled{"ButtonNextDisabled", "FormQn", {5280, 7800, 690, 315}};
inline constexpr Control ButtonExit{"ButtonExit", "FormQn", {9960, 8400, 1455, 375}};

// The module page's run length, time and note, under its steps; a control of the page rather than of
// the designed list below.
inline constexpr Control RunLengthChooser{"RunLengthChooser", "ModulePage", {2400, 4320, 5640, 1440}};
// The question on screen of a run longer than the marks' row, in the row's place.
inline constexpr Control LabelRunProgress{
    "LabelRunProgress",
    "FormQn",
    {ImageQn1.front().rect.left, ImageQn1.front().rect.top,
     ImageQn1.back().rect.left + ImageQn1.back().rect.width - ImageQn1.front().rect.left,
     ImageQn1.front().rect.height}};

// Every control above, in stacking order.
inline constexpr std::array controls{
    CheckTimeConstraint,
    CheckShowAnswer,
    FrameStart,
    StartPages,
    WelcomePage,
    ModulePage,
    ProductListPage,
    HowToOrderPage,
    TestPage,
    pictureStart,
    picProdList,
    PictureHowToOrder,
    LabelSuiteProd,
    labelThirdPara,
    Label6,
    LabelInstruction1,
    LabelInstruction2,
    LabelInstruction3,
    labelFirstPara,
    labelSecondPara,
    LabelProgress,
    FrameImageQN,
    ImageQn,
    FrameEnd,
    LabelHere,
    Label1,
    FrameOptions,
    Option[3],
    Option[2],
    Option[1],
    Option[0],
    LabelOptionLetter[3],
    LabelOptionLetter[2],
    LabelOptionLetter[1],
    LabelOptionLetter[0],
    OptionComplex,
    OptionAverage,
    OptionSimple,
    TextHints,
    FrameQn,
    LabelQn1,
    LabelQn,
    TreeViewModules,
    LabelMainClose,
    LabelMainMinimize,
    Label3,
    LabelBreadcrum2,
    LabelBreadcrum1,
    ImageQn1[0],
    ImageQn1[1],
    ImageQn1[2],
    ImageQn1[3],
    ImageQn1[4],
    LabelScore,
    LabelTime,
    LabelHighScores,
    ButtonQuit,
    ButtonQuitDisabled,
    ButtonSkip,
    ButtonSkipDisabled,
    ButtonNext,
    ButtonNextDisabled,
    ButtonExit,
};

} // namespace Layout::FormQn
