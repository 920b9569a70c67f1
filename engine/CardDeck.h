#pragma once

#include "FlashDeck.h"
#include "PlayerRecords.h"

#include <cstddef>
#include <string>
#include <vector>

// The deck the flash cards run through: the built-in cards, then the player's own in the order they
// were added, with the remembered marks. Everything the player changes goes straight to the records.
class CardDeck {
public:
    enum class Refusal { None, EmptyWord, EmptyMeaning, WordInDeck };

    explicit CardDeck(PlayerRecords& records) : records_(records) {}

    // Every card, or only the cards marked remembered.
    std::vector<FlashCard> cards(bool onlyRemembered) const;
    std::size_t size() const;
    std::size_t ownCount() const;

    // Counts only marks of cards in the deck.
    std::size_t rememberedCount() const;
    bool isRemembered(const std::string& word) const;
    void setRemembered(const std::string& word, bool remembered);

    // Words compare without regard to case or surrounding spaces.
    bool contains(const std::string& word) const;

    // Why a card the player wrote cannot be added, judged on its trimmed texts.
    Refusal check(const OwnCard& card) const;
    // Adds the card with its texts trimmed unless check() refuses it.
    Refusal add(const OwnCard& card);

    // The player's own cards and every mark; the built-in cards stay.
    void removeOwnCardsAndMarks() { records_.removeOwnCardsAndMarks(); }

    // The text without the spaces, tabs and line breaks around it.
    static std::string trimmed(const std::string& text);

private:
    PlayerRecords& records_;
};
