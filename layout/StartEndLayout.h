#pragma once

#include "Twips.h"

// The splash window, the closing window and the two small windows of the main window's Help and
// High Scores buttons.
namespace Layout::FormSplash {

inline constexpr Rect window{0, 0, 5865, 3705}; // outer size; 391 × 247 pixels
// The picture reaches out past the window's top left corner, which shows it from (8, 8).
inline constexpr Control ImageSplash{"ImageSplash", "formSplash", {-120, -120, 6000, 3840}};

} // namespace Layout::FormSplash

namespace Layout::FormEndScreen {
inline constexpr Rect window{0, 0, 5895, 6825}; // outer size; 393 × 455 pixels
} // namespace Layout::FormEndScreen

namespace Layout::FormHelp {
inline constexpr Rect window{0, 0, 8400, 8100};
} // namespace Layout::FormHelp

namespace Layout::FormHighScores {
inline constexpr Rect window{0, 0, 10800, 5400};
} // namespace Layout::FormHighScores
