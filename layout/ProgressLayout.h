#pragma once

#include "Twips.h"

#include <array>

// The player's progress, opened from High Scores and the tree's root page: the figures by module and
// level, the weakest modules, the last 30 days as a chart and the history's export.
namespace Layout::FormProgress {

inline constexpr Rect window{0, 0, 10800, 8160}; // 720 × 544 pixels

inline constexpr Control LabelProgressTitle{"LabelProgressTitle", "FormProgress", {240, 120, 6600, 375}};
inline constexpr Control TableProgress{"TableProgress", "FormProgress", {240, 540, 6600, 3750}};
inline constexpr Control LabelWeakestTitle{"LabelWeakestTitle", "FormProgress", {7080, 540, 3480, 300}};
inline constexpr Control LabelWeakest{"LabelWeakest", "FormProgress", {7080, 900, 3480, 2430}};
inline constexpr Control LabelPractiseReason{"LabelPractiseReason", "FormProgress", {7080, 3390, 3480, 390}};
inline constexpr Control ButtonPractise{"ButtonPractise", "FormProgress", {7080, 3810, 3480, 480}};
inline constexpr Control PictureProgressChart{
    "PictureProgressChart", "FormProgress", {240, 4500, 10320, 2850}};
inline constexpr Control ButtonExport{"ButtonExport", "FormProgress", {240, 7560, 1650, 420}};
inline constexpr Control LabelExported{"LabelExported", "FormProgress", {2040, 7560, 6720, 420}};
inline constexpr Control ButtonClose{"ButtonClose", "FormProgress", {8910, 7560, 1650, 420}};

inline constexpr std::array controls{LabelProgressTitle,  TableProgress,  LabelWeakestTitle,    LabelWeakest,
                                     LabelPractiseReason, ButtonPractise, PictureProgressChart, ButtonExport,
                                     LabelExported,       ButtonClose};

} // namespace Layout::FormProgress
