/*
 * Merges the built-in deck with the player's own cards and remembered marks, reading PlayerRecords
 * afresh on every call and caching nothing. cards() builds the merged list and selection() filters
 * it. Changes to own cards go through check(), which rejects empty texts and compares words
 * through contains() without regard to case or surrounding spaces; add() or edit() then hand the
 * trimmed texts to the records.
 */
#include "CardDeck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

// Trims, then lowercases byte by byte. The cast to unsigned char keeps bytes above 0x7F valid
// arguments to std::tolower, and "  Abate " and "abate" fold alike.
std::string folded(const std::string& word) {
    std::string result = CardDeck::trimmed(word);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

std::string CardDeck::trimmed(const std::string& text) {
    const char* const space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    // Empty or all-whitespace text gives an empty string. Otherwise the cut runs from the first to
    // the last non-space character: "  ab " gives first 2, last 3, length 2, so "ab".
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<FlashCard> CardDeck::cards(bool onlyRemembered) const {
    std::vector<FlashCard> all = builtInDeck();
    for (const OwnCard& own : records_.ownCards()) {
        // Own cards come after the built-in ones, with an empty part of speech and own set.
        all.push_back({own.word, {}, own.meaning, own.example, true});
    }
    if (onlyRemembered) {
        const std::vector<std::string> marked = records_.rememberedWords();
        const std::set<std::string> words(marked.begin(), marked.end());
        // A mark matches only the exact word, case included, so marks for words not in the deck
        // drop out here.
        std::erase_if(all, [&](const FlashCard& card) { return !words.contains(card.word); });
    }
    return all;
}

std::vector<FlashCard> CardDeck::selection(Selection which, int today) const {
    // Only Remembered starts from the marked cards; every other selection starts from the whole
    // deck and is filtered below.
    std::vector<FlashCard> chosen = cards(which == Selection::Remembered);
    switch (which) {
    case Selection::Whole:
    case Selection::Remembered:
        break;
    case Selection::Due: {
        const std::map<CardKey, CardSchedule> schedules = records_.cardSchedules();
        std::erase_if(chosen, [&](const FlashCard& card) {
            const auto schedule = schedules.find(CardKey::of(card));
            // A card with no schedule is never due. A card due on day 10 stays when today is 10 or
            // later.
            return schedule == schedules.end() || schedule->second.dueDay > today;
        });
        break;
    }
    case Selection::Own:
        std::erase_if(chosen, [](const FlashCard& card) { return !card.own; });
        break;
    case Selection::NotRemembered: {
        const std::vector<std::string> marked = records_.rememberedWords();
        const std::set<std::string> words(marked.begin(), marked.end());
        std::erase_if(chosen, [&](const FlashCard& card) { return words.contains(card.word); });
        break;
    }
    }
    return chosen;
}

std::size_t CardDeck::size() const {
    return builtInDeck().size() + records_.ownCards().size();
}

std::size_t CardDeck::ownCount() const {
    return records_.ownCards().size();
}

std::size_t CardDeck::rememberedCount() const {
    return cards(true).size();
}

bool CardDeck::isRemembered(const std::string& word) const {
    const std::vector<std::string> marked = records_.rememberedWords();
    // An exact, case-sensitive match over every mark, unlike contains(), which folds case and
    // spaces.
    return std::find(marked.begin(), marked.end(), word) != marked.end();
}

void CardDeck::setRemembered(const std::string& word, bool remembered) {
    records_.setRemembered(word, remembered);
}

bool CardDeck::contains(const std::string& word, std::int64_t except) const {
    const std::string wanted = folded(word);
    const std::vector<FlashCard>& builtIn = builtInDeck();
    const std::vector<OwnCard> own = records_.ownCards();
    // Built-in cards always count. Among own cards, only the one whose id equals except is passed
    // over.
    return std::any_of(builtIn.begin(), builtIn.end(),
                       [&](const FlashCard& card) { return folded(card.word) == wanted; }) ||
           std::any_of(own.begin(), own.end(),
                       [&](const OwnCard& card) { return card.id != except && folded(card.word) == wanted; });
}

CardDeck::Refusal CardDeck::check(const OwnCard& card, std::int64_t editing) const {
    // The checks run in this order, so a card with both texts blank reports EmptyWord. The example
    // is never checked.
    if (trimmed(card.word).empty()) {
        return Refusal::EmptyWord;
    }
    if (trimmed(card.meaning).empty()) {
        return Refusal::EmptyMeaning;
    }
    return contains(card.word, editing) ? Refusal::WordInDeck : Refusal::None;
}

CardDeck::Refusal CardDeck::add(const OwnCard& card) {
    const Refusal refusal = check(card);
    if (refusal == Refusal::None) {
        records_.addOwnCard({trimmed(card.word), trimmed(card.meaning), trimmed(card.example)});
    }
    return refusal;
}

CardDeck::Refusal CardDeck::edit(std::int64_t id, const OwnCard& card) {
    const Refusal refusal = check(card, id);
    if (refusal == Refusal::None) {
        records_.editOwnCard(id, {trimmed(card.word), trimmed(card.meaning), trimmed(card.example)});
    }
    return refusal;
}

void CardDeck::remove(std::int64_t id) {
    records_.removeOwnCard(id);
}

void CardDeck::addAll(const std::vector<OwnCard>& cards) {
    // The cards go to the records as given, neither trimmed nor checked here.
    if (!cards.empty()) {
        records_.addOwnCards(cards);
    }
}
