/*
 * Turns the twip places and palette colours into Qt rectangles, sizes, points, strings and
 * colours. Every place goes through Layout::toPixels, so each value rounds half away from zero to
 * whole pixels.
 */
#pragma once

#include "Palette.h"
#include "Twips.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The layout's places and colours as Qt types, for the windows, the picture generator and the tests.
namespace LayoutQt {

// Each of the four values is rounded on its own: {2640, 3600, 3960, 375} gives (176, 240, 264,
// 25).
constexpr QRect rect(const Layout::Rect& twips) {
    const Layout::PixelRect r = Layout::toPixels(twips);
    return {r.x, r.y, r.width, r.height};
}
constexpr QRect rect(const Layout::Control& control) {
    return rect(control.rect);
}
constexpr QSize size(const Layout::Rect& twips) {
    return rect(twips).size();
}
constexpr QPoint topLeft(const Layout::Control& control) {
    return rect(control).topLeft();
}
inline QString name(const Layout::Control& control) {
    // A string_view need not end in a null, so its length is passed explicitly.
    return QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size()));
}
inline QString container(const Layout::Control& control) {
    return QString::fromLatin1(control.container.data(), static_cast<qsizetype>(control.container.size()));
}

inline QColor colour(const Palette::Rgb& c) {
    return {c.red, c.green, c.blue};
}

} // namespace LayoutQt
