#include "CardDeck.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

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
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<FlashCard> CardDeck::cards(bool onlyRemembered) const {
    std::vector<FlashCard> all = builtInDeck();
    for (const OwnCard& own : records_.ownCards()) {
        all.push_back({own.word, {}, own.meaning, own.example, true});
    }
    if (onlyRemembered) {
        const std::vector<std::string> marked = records_.rememberedWords();
        const std::set<std::string> words(marked.begin(), marked.end());
        std::erase_if(all, [&](const FlashCard& card) { return !words.contains(card.word); });
    }
    return all;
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
    return std::find(marked.begin(), marked.end(), word) != marked.end();
}

void CardDeck::setRemembered(const std::string& word, bool remembered) {
    records_.setRemembered(word, remembered);
}

bool CardDeck::contains(const std::string& word) const {
    const std::string wanted = folded(word);
    const std::vector<FlashCard> all = cards(false);
    return std::any_of(all.begin(), all.end(),
                       [&](const FlashCard& card) { return folded(card.word) == wanted; });
}

CardDeck::Refusal CardDeck::check(const OwnCard& card) const {
    if (trimmed(card.word).empty()) {
        return Refusal::EmptyWord;
    }
    if (trimmed(card.meaning).empty()) {
        return Refusal::EmptyMeaning;
    }
    return contains(card.word) ? Refusal::WordInDeck : Refusal::None;
}

CardDeck::Refusal CardDeck::add(const OwnCard& card) {
    const Refusal refusal = check(card);
    if (refusal == Refusal::None) {
        records_.addOwnCard({trimmed(card.word), trimmed(card.meaning), trimmed(card.example)});
    }
    return refusal;
}
