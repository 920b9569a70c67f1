#pragma once

#include <string_view>

// The windows are laid out in twips, as they were designed: 15 twips make a pixel at 96 dots per inch.
namespace Layout {

inline constexpr int twipsPerPixel = 15;

// Rounds half away from zero, so that a negative position (a picture reaching out left of its window)
// rounds like a positive one.
constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

// A control's place in its container: left, top, width and height in twips.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The same place in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; } // one past the last column
    constexpr int bottom() const { return y + height; }
    constexpr bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
};

constexpr PixelRect toPixels(const Rect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

// A control as a window lays it out: its object name, the object name of the control (or window)
// it lies in, and its place there.
struct Control {
    std::string_view name;
    std::string_view container;
    Rect rect;
};

} // namespace Layout
