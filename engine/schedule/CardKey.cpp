/*
 * Writes a card key as its origin's prefix followed by the word, and reads such text back by
 * matching the prefix.
 */
#include "CardKey.h"

namespace {

constexpr std::string_view builtInPrefix = "deck:";
constexpr std::string_view ownPrefix = "own:";

} // namespace

std::string CardKey::text() const {
    return std::string(origin == Origin::Own ? ownPrefix : builtInPrefix) + word;
}

std::optional<CardKey> CardKey::fromText(std::string_view text) {
    for (const auto& [prefix, origin] :
         {std::pair{builtInPrefix, Origin::BuiltIn}, std::pair{ownPrefix, Origin::Own}}) {
        // A bare prefix is refused: "own:" gives nothing, while "own:Zephyr" gives an own key with
        // the word Zephyr.
        if (text.starts_with(prefix) && text.size() > prefix.size()) {
            return CardKey{origin, std::string(text.substr(prefix.size()))};
        }
    }
    return std::nullopt;
}
