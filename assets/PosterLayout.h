#pragma once

// Where the poster's view screen ("PrintPosterView.bmp") draws its four sections, in pixels of
// that picture, which the poster's picture box shows from its top-left corner. The poster window
// highlights the section that a first-screen menu label leads to.
namespace PosterLayout {

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

inline constexpr Rect inverses{6, 48, 380, 150};
inline constexpr Rect textBox{6, 202, 188, 150}; // squares and cubes
inline constexpr Rect percentage{198, 202, 188, 150};
inline constexpr Rect cheatSheet{6, 356, 380, 72};

// The close (first screen) and back (view screen) box: the top-right square's click areas lie in
// the rows the window's outline cuts away, so the box is drawn just below them.
inline constexpr Rect closeBox{368, 24, 17, 16};

// Both screens draw the window's title bar down to this row; dragging it moves the window.
inline constexpr int titleBottom = 44;

} // namespace PosterLayout
