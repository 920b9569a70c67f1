#pragma once

#include "FlashDeck.h"
#include "Fsrs.h"
#include "StudySession.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Which cards the card page runs through and prints.
enum class DeckFilter : std::uint8_t { All, Remembered, NotRemembered };
// The order the card page and the day's new cards follow: the deck's own, or shuffled.
enum class DeckOrder : std::uint8_t { AsListed, Shuffled };

// How the player has set up the deck, kept from one start to the next under the names in SettingKey.
struct DeckSettings {
    static constexpr int maxDailyLimit = 999;
    static constexpr int minRetentionPercent = 70;
    static constexpr int maxRetentionPercent = 97;

    DeckFilter filter = DeckFilter::All;
    DeckOrder order = DeckOrder::AsListed;
    int dailyLimit = StudySession::defaultNewCardsPerDay; // new cards a day, 0 to maxDailyLimit
    int retentionPercent = 90;                            // the requested retention, in per cent

    // From the kept settings: a missing or unreadable value gives its default, one out of range the
    // nearest value in range.
    static DeckSettings read(const std::map<std::string, std::string>& kept);
    // The value kept under `key` (a SettingKey of the deck); empty for another key.
    std::string text(const std::string& key) const;

    double retention() const { return retentionPercent / 100.0; }

    bool operator==(const DeckSettings&) const = default;
};

// The cards that `filter` lets through, in their order; `remembered` holds the marked words.
std::vector<FlashCard> filteredCards(std::vector<FlashCard> cards, const std::vector<std::string>& remembered,
                                     DeckFilter filter);
// The cards in an order drawn from `seed`: the same seed, the same order.
std::vector<FlashCard> shuffledCards(std::vector<FlashCard> cards, std::uint32_t seed);
