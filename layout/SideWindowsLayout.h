#pragma once

#include "Twips.h"

#include <array>

// The flash-card and poster windows: their pictures and the click areas laid over the buttons the
// pictures draw. The pictures are drawn around these areas and the tests loop over them.
namespace Layout::FormFlashCard {

inline constexpr Rect window{0, 0, 6030, 4320}; // outer size; 402 × 288 pixels

// The title bar the title strip and the top of each page draw, from the window's top down to
// row 46; below the outline's cut, dragging it moves the window.
inline constexpr Rect titleBar{0, 0, 6030, 690};

// Both pages lie at the same corner; the card page is the taller.
inline constexpr Control PicFirstFlash{"PicFirstFlash", "FormFlashCard", {30, 360, 6015, 3975}};
inline constexpr Control PicFlash{"PicFlash", "FormFlashCard", {30, 360, 6015, 4095}};

inline constexpr Control LabelClose{"LabelClose", "FormFlashCard", {5640, 120, 255, 255}};
// On the opening page: the day's study at the top left, the deck's settings below it, the marks
// at the right with the own cards under them, and the whole deck's functions along the bottom.
inline constexpr Rect studyCounts{240, 960, 3600, 270}; // "Due today: 3. New today: 20."
inline constexpr Control LabelStudy{"LabelStudy", "PicFirstFlash", {240, 1290, 1440, 375}};
inline constexpr Rect dailyLimitCaption{240, 1920, 1380, 330};
inline constexpr Control SpinDailyLimit{"SpinDailyLimit", "PicFirstFlash", {1650, 1920, 780, 330}};
inline constexpr Rect retentionCaption{2580, 1920, 900, 330};
inline constexpr Control SpinRetention{"SpinRetention", "PicFirstFlash", {3480, 1920, 870, 330}};
inline constexpr Control LabelShowOnlyRemembered{
    "LabelShowOnlyRemembered", "PicFirstFlash", {240, 2340, 3300, 255}}; // a tick box, not a button
inline constexpr Control LabelShowNotRemembered{
    "LabelShowNotRemembered", "PicFirstFlash", {240, 2610, 3300, 255}};                         // a tick box
inline constexpr Control LabelShuffle{"LabelShuffle", "PicFirstFlash", {240, 2880, 3300, 255}}; // a tick box
inline constexpr Control LabelRemembered{"LabelRemembered", "PicFirstFlash", {3930, 2340, 1455, 255}};
inline constexpr Rect rememberedCount{3930, 2640, 1860, 255}; // "12 of 1240", under its button
inline constexpr Control LabelOwnCards{"LabelOwnCards", "PicFirstFlash", {3930, 2940, 1860, 255}};
inline constexpr Control LabelShowCards{"LabelShowCards", "PicFirstFlash", {240, 3240, 1695, 375}};
inline constexpr Control LabelPrintCards{"LabelPrintCards", "PicFirstFlash", {2160, 3240, 1695, 375}};
inline constexpr Control LabelRemoveAll{"LabelRemoveAll", "PicFirstFlash", {3960, 3240, 1815, 375}};
// The size of a tick box, at the left of its area.
inline constexpr Rect tickBox{0, 0, 240, 240};
// On the card page.
inline constexpr Control LabelPrevious{"LabelPrevious", "PicFlash", {240, 3360, 975, 255}};
inline constexpr Control LabelShow{"LabelShow", "PicFlash", {1440, 3360, 975, 255}};
inline constexpr Control LabelNext{"LabelNext", "PicFlash", {2640, 3360, 1095, 255}};
inline constexpr Control LabelAddFlashCard{"LabelAddFlashCard", "PicFlash", {3840, 3360, 1815, 255}};
// On the card page while the day's cards are studied: one button to turn the card, then the four
// grades, with when the card comes back under each.
inline constexpr Control LabelShowAnswer{"LabelShowAnswer", "PicFlash", {2160, 3330, 1650, 315}};
inline constexpr Control LabelAgain{"LabelAgain", "PicFlash", {180, 3330, 1290, 315}};
inline constexpr Control LabelHard{"LabelHard", "PicFlash", {1620, 3330, 1290, 315}};
inline constexpr Control LabelGood{"LabelGood", "PicFlash", {3060, 3330, 1290, 315}};
inline constexpr Control LabelEasy{"LabelEasy", "PicFlash", {4500, 3330, 1290, 315}};
inline constexpr Rect studyNote{180, 3675, 5610, 255}; // the come-back texts, or what the keys do

// The click areas that lie over drawn buttons, on their page.
inline constexpr std::array openingPageButtons{LabelStudy,      LabelRemembered, LabelShowCards,
                                               LabelPrintCards, LabelRemoveAll,  LabelOwnCards};
inline constexpr std::array openingPageTickBoxes{LabelShowOnlyRemembered, LabelShowNotRemembered,
                                                 LabelShuffle};
inline constexpr std::array cardPageButtons{LabelPrevious, LabelShow, LabelNext, LabelAddFlashCard};
inline constexpr std::array gradeButtons{LabelAgain, LabelHard, LabelGood, LabelEasy};

} // namespace Layout::FormFlashCard

namespace Layout::FormPrintPoster {

inline constexpr Rect window{0, 0, 5895, 7170}; // outer size; 393 × 478 pixels

// Taller than the window; its lower part is never seen.
inline constexpr Control PicturePosterViewScreen{
    "PicturePosterViewScreen", "FormPrintPoster", {30, 0, 5885, 10095}};

// On the first screen.
inline constexpr Control LabelClose{"LabelClose", "PicturePosterViewScreen", {5520, 0, 255, 255}};
inline constexpr Control LabelTextBox{"LabelTextBox", "PicturePosterViewScreen", {3600, 1080, 1680, 315}};
inline constexpr Control LabelPercentage{
    "LabelPercentage", "PicturePosterViewScreen", {720, 2400, 1215, 375}};
inline constexpr Control LabelInverses{"LabelInverses", "PicturePosterViewScreen", {720, 3600, 1815, 375}};
inline constexpr Control LabelCheatSheet{
    "LabelCheatSheet", "PicturePosterViewScreen", {2880, 5160, 1335, 375}};
inline constexpr Control LabelFirstScreenView{
    "LabelFirstScreenView", "PicturePosterViewScreen", {360, 6120, 1455, 375}};
inline constexpr Control LabelFirstScreenPrint{
    "LabelFirstScreenPrint", "PicturePosterViewScreen", {2160, 6120, 1455, 375}};
inline constexpr Control LabelFirstScreenClose{
    "LabelFirstScreenClose", "PicturePosterViewScreen", {3960, 6120, 1455, 375}};
// On the view screen; its close square is the first screen's.
inline constexpr Control LabelSecondScreenTopClose{"LabelSecondScreenTopClose", "PicturePosterViewScreen",
                                                   LabelClose.rect};
inline constexpr Control LabelSecondScreenPrint{
    "LabelSecondScreenPrint", "PicturePosterViewScreen", {1200, 6480, 1455, 375}};
inline constexpr Control LabelSecondScreenClose{
    "LabelSecondScreenClose", "PicturePosterViewScreen", {3480, 6480, 1455, 375}};

// The click areas that lie over drawn buttons, on their screen.
inline constexpr std::array firstScreenButtons{
    LabelTextBox,         LabelPercentage,       LabelInverses,        LabelCheatSheet,
    LabelFirstScreenView, LabelFirstScreenPrint, LabelFirstScreenClose};
inline constexpr std::array viewScreenButtons{LabelSecondScreenPrint, LabelSecondScreenClose};

} // namespace Layout::FormPrintPoster
