#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The windows are laid out in twips, as they were designed; 15 twips make a pixel at 96 dots per inch.
namespace Twips {

inline constexpr int perPixel = 15;

// Rounds half away from zero, so that a negative position (a picture reaching out left of its window)
// rounds like a positive one.
constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}

inline QPoint point(int left, int top) { return {toPixels(left), toPixels(top)}; }
inline QSize size(int width, int height) { return {toPixels(width), toPixels(height)}; }
inline QRect rect(int left, int top, int width, int height) { return {point(left, top), size(width, height)}; }

} // namespace Twips
