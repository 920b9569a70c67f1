#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How much text a card holds: what the Add Card dialog lets the player write, what is read back
// from the records, and where the windows cut a longer text. Counted in characters (Unicode code
// points of UTF-8 text). Every card of the built-in deck is well within them.
namespace OwnCardText {

inline constexpr std::size_t wordLimit = 40;
inline constexpr std::size_t meaningLimit = 160;
inline constexpr std::size_t exampleLimit = 160;

// The longest texts read back from the records. Looser than what the dialog takes today, so that
// cards typed under an earlier, pixel-measured limit still show (cut to the limits above on screen);
// a longer text was never typed there, and is left out with a notice.
namespace Kept {
inline constexpr std::size_t word = 100;
inline constexpr std::size_t meaning = 400;
inline constexpr std::size_t example = 400;
} // namespace Kept

// A card's word is one line: no line break (of any kind) and no tab anywhere in it.
bool isOneLine(std::string_view word);
// The text with each line break and tab made a space.
std::string onOneLine(std::string_view text);

// The text as a place for `limit` characters shows it: as it stands if it has no more, otherwise
// its first `limit - 1` characters and an ellipsis. Reads no further than it keeps.
std::string withinLimit(std::string_view text, std::size_t limit);

} // namespace OwnCardText
