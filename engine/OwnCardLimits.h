#pragma once

#include <cstddef>

// The longest texts of an own card, in characters. The card's face holds less than this in any
// font, so a card that the Add Card dialog took (it refuses what does not fit) is always within
// them; a longer text was never typed there, and is not read back from the player's records.
namespace OwnCardLimits {

inline constexpr std::size_t word = 100;
inline constexpr std::size_t meaning = 400;
inline constexpr std::size_t example = 400;

} // namespace OwnCardLimits
