#pragma once

#include "FlashDeck.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// Names a card's schedule: a built-in card by its word, an own card by its word too (the deck refuses an
// own card whose word it already holds), kept apart so that a built-in word added later never takes
// over an own card's history.
struct CardKey {
    enum class Origin : unsigned char { BuiltIn, Own };
    Origin origin = Origin::BuiltIn;
    std::string word;

    static CardKey of(const FlashCard& card) { return {card.own ? Origin::Own : Origin::BuiltIn, card.word}; }

    // One line for the store: "deck:Abate" or "own:Zephyr"; fromText() reads it back.
    std::string text() const;
    static std::optional<CardKey> fromText(std::string_view text);

    auto operator<=>(const CardKey&) const = default;
};
