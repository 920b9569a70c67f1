#pragma once

#include "FlashDeck.h"
#include "PlayerRecords.h"

#include <cstddef>
#include <cstdint>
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

    // The cards a player may print, in deck order (the remembered ones as cards(true) gives them); "due" are
    // those whose schedule brings them back on `today` or before (days as the schedule counts them).
    enum class Selection { Whole, Due, Own, NotRemembered, Remembered };
    std::vector<FlashCard> selection(Selection which, int today) const;
    std::size_t size() const;
    std::size_t ownCount() const;

    // Counts only marks of cards in the deck.
    std::size_t rememberedCount() const;
    bool isRemembered(const std::string& word) const;
    void setRemembered(const std::string& word, bool remembered);

    // Words compare without regard to case or surrounding spaces. The own card `except` (an id) is
    // passed over, so that a card being edited may keep its word.
    bool contains(const std::string& word, std::int64_t except = 0) const;

    // Why a card the player wrote cannot be added, or cannot replace own card `editing` (an id),
    // judged on its trimmed texts.
    Refusal check(const OwnCard& card, std::int64_t editing = 0) const;
    // Adds the card with its texts trimmed unless check() refuses it.
    Refusal add(const OwnCard& card);
    // Gives own card `id` the card's trimmed texts unless check() refuses them.
    Refusal edit(std::int64_t id, const OwnCard& card);
    // Removes own card `id` with its schedule and its remembered mark.
    void remove(std::int64_t id);
    // Adds every card, checked already, or none of them (one transaction).
    void addAll(const std::vector<OwnCard>& cards);

    // The player's own cards with their ids, in the order they were added.
    std::vector<OwnCard> ownCards() const { return records_.ownCards(); }

    // The player's own cards and every mark; the built-in cards stay.
    void removeOwnCardsAndMarks() { records_.removeOwnCardsAndMarks(); }

    // The text without the spaces, tabs and line breaks around it.
    static std::string trimmed(const std::string& text);

private:
    PlayerRecords& records_;
};
