/*
 * Converts deck settings to and from the text kept under SettingKey names, and narrows or reorders
 * card lists for the card page. The same pair tables serve both read and text, so any filter or
 * order written by text reads back as the same value. read starts from the defaults and replaces
 * only values that parse, clamping them into range.
 */
#include "DeckSettings.h"

#include "PlayerRecords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <set>
#include <utility>

namespace {

constexpr std::array filterTexts{std::pair{DeckFilter::All, "all"},
                                 std::pair{DeckFilter::Remembered, "remembered"},
                                 std::pair{DeckFilter::NotRemembered, "not remembered"}};
constexpr std::array orderTexts{std::pair{DeckOrder::AsListed, "as listed"},
                                std::pair{DeckOrder::Shuffled, "shuffled"}};

template <typename Value, std::size_t count>
Value fromText(const std::array<std::pair<Value, const char*>, count>& texts, const std::string& text,
               Value fallback) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return text == entry.second; });
    return found == texts.end() ? fallback : found->first;
}

template <typename Value, std::size_t count>
std::string toText(const std::array<std::pair<Value, const char*>, count>& texts, Value value) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return value == entry.first; });
    return found->second;
}

// True only when the whole text is one number: an empty string, "12x" or " 12" fail, leaving the
// caller's default in place.
template <typename Number> bool parsed(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end;
}

} // namespace

DeckSettings DeckSettings::read(const std::map<std::string, std::string>& kept) {
    DeckSettings settings;
    const auto value = [&kept](const char* key) {
        const auto it = kept.find(key);
        return it == kept.end() ? std::string() : it->second;
    };
    settings.filter = fromText(filterTexts, value(SettingKey::deckFilter), settings.filter);
    settings.order = fromText(orderTexts, value(SettingKey::deckOrder), settings.order);
    int limit = 0;
    if (parsed(value(SettingKey::dailyLimit), limit)) {
        // A parsed value out of range takes the nearest end: "-5" gives 0 and "5000" gives
        // maxDailyLimit.
        settings.dailyLimit = std::clamp(limit, 0, maxDailyLimit);
    }
    // Kept as a fraction, the form the model reads.
    double retention = 0.0;
    // The self-comparison is false only for NaN, which would pass through std::clamp unchanged.
    // For example, "0.905" rounds to 91, "0.5" gives 50 and is raised to 70, and "1.5" clamps to
    // 1.0, giving 100, which is lowered to 97.
    if (parsed(value(SettingKey::requestedRetention), retention) && retention == retention) {
        const long percent = std::lround(std::clamp(retention, 0.0, 1.0) * 100.0);
        settings.retentionPercent =
            std::clamp(static_cast<int>(percent), minRetentionPercent, maxRetentionPercent);
    }
    return settings;
}

std::string DeckSettings::text(const std::string& key) const {
    if (key == SettingKey::deckFilter) {
        return toText(filterTexts, filter);
    }
    if (key == SettingKey::deckOrder) {
        return toText(orderTexts, order);
    }
    if (key == SettingKey::dailyLimit) {
        return std::to_string(dailyLimit);
    }
    if (key == SettingKey::requestedRetention) {
        // Writes the percent back as a two-digit fraction, so 90 becomes "0.90", which read turns
        // into 90 again.
        const std::string digits = std::to_string(retentionPercent);
        return "0." + std::string(2 - std::min<std::size_t>(digits.size(), 2), '0') + digits;
    }
    return {};
}

std::vector<FlashCard> filteredCards(std::vector<FlashCard> cards, const std::vector<std::string>& remembered,
                                     DeckFilter filter) {
    if (filter == DeckFilter::All) {
        return cards;
    }
    const std::set<std::string> marked(remembered.begin(), remembered.end());
    const bool keepMarked = filter == DeckFilter::Remembered;
    // erase_if keeps the order of the cards that stay; a card stays when being marked matches what
    // the filter asks for.
    std::erase_if(cards, [&](const FlashCard& card) { return marked.contains(card.word) != keepMarked; });
    return cards;
}

std::vector<FlashCard> shuffledCards(std::vector<FlashCard> cards, std::uint32_t seed) {
    // The engine is seeded afresh on each call, so the order depends only on the seed and the
    // cards passed in.
    std::mt19937 engine(seed);
    std::shuffle(cards.begin(), cards.end(), engine);
    return cards;
}
