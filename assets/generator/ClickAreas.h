#pragma once

#include "Twips.h"

// Where the windows put the controls that the pictures frame or lie under, from the windows'
// layouts in twips. Flash-card and poster areas are relative to the picture they lie on.
namespace MainWindowAreas {
inline constexpr QRect minimise = twipsRect(11370, 360, 240, 240);
inline constexpr QRect close = twipsRect(11640, 360, 240, 240);
inline constexpr QRect tree = twipsRect(120, 1040, 3240, 2715);
inline constexpr QRect simple = twipsRect(120, 4320, 3135, 375);
inline constexpr QRect complex = twipsRect(120, 4920, 3135, 375);
inline constexpr QRect showAnswer = twipsRect(120, 6000, 3255, 255);
inline constexpr QRect timeConstraint = twipsRect(120, 6240, 3255, 375);
inline constexpr QRect hints = twipsRect(120, 7170, 3220, 1095);
inline constexpr QRect breadcrumb1 = twipsRect(3600, 795, 8175, 375);
inline constexpr QRect breadcrumb2 = twipsRect(3600, 1080, 8175, 255);
inline constexpr QRect firstMark = twipsRect(4560, 1635, 375, 375);
inline constexpr int markStep = px(480);
inline constexpr int markCount = 5;
inline constexpr QRect score = twipsRect(8400, 1680, 735, 255);
inline constexpr QRect time = twipsRect(10680, 1680, 855, 255);
inline constexpr QRect questionFrame = twipsRect(3600, 2040, 8250, 4935);
inline constexpr QRect highScores = twipsRect(6120, 8520, 1455, 255);
inline constexpr QRect help = twipsRect(8040, 8520, 1575, 255);
inline constexpr QRect exit = twipsRect(9960, 8400, 1455, 375);
inline constexpr QRect startControl = twipsRect(0, 0, 1585, 375);
} // namespace MainWindowAreas

// The outline that every shaped window gets cuts these rows and columns away.
namespace Outline {
inline constexpr int cutTop = 22;
inline constexpr int cutLeft = 5;
inline constexpr int cutRight = 2;
} // namespace Outline

namespace FlashCardAreas {
inline constexpr QPoint pictureOrigin(px(30), px(360));        // both pages, in the window
inline constexpr QRect close = twipsRect(5640, 120, 255, 255); // in the window
inline constexpr QRect showOnlyRemembered = twipsRect(480, 1080, 2775, 255);
inline constexpr QRect remembered = twipsRect(480, 2520, 1455, 255);
inline constexpr QRect showCards = twipsRect(240, 3240, 1695, 375);
inline constexpr QRect printCards = twipsRect(2160, 3240, 1695, 375);
inline constexpr QRect removeAll = twipsRect(3960, 3240, 1815, 375);
inline constexpr QRect previous = twipsRect(240, 3360, 975, 255);
inline constexpr QRect show = twipsRect(1440, 3360, 975, 255);
inline constexpr QRect next = twipsRect(2640, 3360, 1095, 255);
inline constexpr QRect addFlashCard = twipsRect(3840, 3360, 1815, 255);
} // namespace FlashCardAreas

namespace PosterAreas {
inline constexpr QPoint pictureOrigin(px(30), px(0)); // in the window
inline constexpr QRect close = twipsRect(5520, 0, 255, 255);
inline constexpr QRect textBox = twipsRect(3600, 1080, 1680, 315);
inline constexpr QRect percentage = twipsRect(720, 2400, 1215, 375);
inline constexpr QRect inverses = twipsRect(720, 3600, 1815, 375);
inline constexpr QRect cheatSheet = twipsRect(2880, 5160, 1335, 375);
inline constexpr QRect firstScreenView = twipsRect(360, 6120, 1455, 375);
inline constexpr QRect firstScreenPrint = twipsRect(2160, 6120, 1455, 375);
inline constexpr QRect firstScreenClose = twipsRect(3960, 6120, 1455, 375);
inline constexpr QRect secondScreenPrint = twipsRect(1200, 6480, 1455, 375);
inline constexpr QRect secondScreenClose = twipsRect(3480, 6480, 1455, 375);
} // namespace PosterAreas
