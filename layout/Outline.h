#pragma once

// The rounded outline of the shaped windows (the main, flash-card and poster windows), in window
// pixels: the rectangle from (cutLeft, cutTop) to (width - cutRight, height), its corners rounded
// by an ellipse of cornerDiameter × cornerDiameter. Fixed pixel counts, whatever the frame metrics.
namespace Outline {

inline constexpr int cutLeft = 5;
inline constexpr int cutTop = 22;
inline constexpr int cutRight = 2;
inline constexpr int cornerDiameter = 20;

// The main window's skin draws its caption bar from the cut-away strip down to this row; dragging
// it moves the window.
inline constexpr int captionBottom = 42;

} // namespace Outline
