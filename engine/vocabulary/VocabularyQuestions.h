#pragma once

#include "FlashDeck.h"
#include "Question.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Meaning questions made from the flash-card deck: a word and four meanings, or a meaning and four words.
// The other three options come from cards of the same part of speech, each with a meaning of its own,
// so exactly one option is right. The player's own cards take part once there are a few of them; own
// cards without a part of speech meet only each other.
class VocabularyQuestions {
public:
    static constexpr const char* generator = "vocabulary";
    // Raised whenever the same seed would make a different question from the same deck.
    static constexpr std::int32_t version = 1;
    static constexpr std::size_t ownCardsToJoin = 8;

    explicit VocabularyQuestions(const std::vector<FlashCard>& deck);

    // The same deck and seed give the same question on every machine; nothing when no part of speech
    // has four cards with different meanings.
    std::optional<Question> make(std::int16_t module, std::int16_t level, std::uint64_t seed) const;

    // Lower case, letters and digits only, one space between words: meanings that differ only in case or
    // punctuation are one meaning.
    static std::string normalised(const std::string& text);

private:
    struct Entry {
        FlashCard card;
        std::string meaning; // normalised
        std::string word;    // normalised
    };

    std::vector<Entry> entries_;
    // Entries of each part of speech that has at least four different meanings, in deck order.
    std::vector<std::vector<std::size_t>> groups_;
    std::size_t groupedCount_ = 0;
};
