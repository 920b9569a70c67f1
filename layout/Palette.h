#pragma once

#include <cstdint>

// The colours the windows and the pictures share, so that a control and the picture under it match.
namespace Palette {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

constexpr Rgb rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

inline constexpr Rgb paper = rgb(0xF5F4EB);      // the windows' background
inline constexpr Rgb startFrame = rgb(0xF4F5EB); // the start frame, a shade off the paper
inline constexpr Rgb endFrame = rgb(0xF4F6EB);
inline constexpr Rgb panel = rgb(0xEAEDDC); // behind the level options, the score and the time
inline constexpr Rgb strip = rgb(0xD8E0E3); // the breadcrumbs and the answer strip
inline constexpr Rgb gold = rgb(0x876700);  // the product's text colour
inline constexpr Rgb slate = rgb(0x333366); // the breadcrumbs' text, headings and window edges
inline constexpr Rgb link = rgb(0x0000C0);  // the end frame's link and the keyboard's focus mark
inline constexpr Rgb white = rgb(0xFFFFFF); // the question panel

} // namespace Palette
