/*
 * Builds multiple-choice vocabulary questions from a deck. The constructor keeps usable cards as
 * entries and groups them by normalised part of speech, keeping only groups with at least four
 * distinct meanings. make draws from a SplitMix64 seeded by the caller in a fixed order: target,
 * direction, distractors, then answer position. Changing that order changes the question a seed
 * gives.
 */
#include "VocabularyQuestions.h"

#include "SplitMix64.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

constexpr std::size_t optionCount = 4;

bool isOwn(const FlashCard& card) {
    return card.own;
}

// Idioms are phrases; everything else, own cards without a part of speech too, is a word.
const char* kindOf(const FlashCard& card) {
    return card.partOfSpeech == "idiom" ? "phrase" : "word";
}

// Gives "word (part): meaning" with the example on a new line, leaving out each optional part when
// it is empty.
std::string solutionOf(const FlashCard& card) {
    std::string text = card.word;
    if (!card.partOfSpeech.empty()) {
        text += " (" + card.partOfSpeech + ")";
    }
    text += ": " + card.meaning;
    if (!card.example.empty()) {
        text += "\n" + card.example;
    }
    return text;
}

} // namespace

std::string VocabularyQuestions::normalised(const std::string& text) {
    std::string result;
    bool gap = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of UTF-8 sequences count as letters.
        if (std::isalnum(byte) || byte >= 0x80) {
            // A space is added only before the next kept character, so leading and trailing
            // separators vanish: "  Hello, World! " gives "hello world".
            if (gap && !result.empty()) {
                result += ' ';
            }
            gap = false;
            result += static_cast<char>(std::tolower(byte));
        } else {
            gap = true;
        }
    }
    return result;
}

VocabularyQuestions::VocabularyQuestions(const std::vector<FlashCard>& deck) {
    const bool ownJoin =
        static_cast<std::size_t>(std::count_if(deck.begin(), deck.end(), isOwn)) >= ownCardsToJoin;
    std::map<std::string, std::vector<std::size_t>> byPart;
    std::set<std::string> words;
    for (const FlashCard& card : deck) {
        const std::string word = normalised(card.word);
        const std::string meaning = normalised(card.meaning);
        // A word that differs from another only in punctuation would read as the same option.
        if ((card.own && !ownJoin) || word.empty() || meaning.empty() || !words.insert(word).second) {
            continue;
        }
        byPart[normalised(card.partOfSpeech)].push_back(entries_.size());
        entries_.push_back({card, meaning, word});
    }
    for (auto& [part, members] : byPart) {
        std::set<std::string> meanings;
        for (std::size_t i : members) {
            meanings.insert(entries_[i].meaning);
        }
        // A group with fewer distinct meanings could not supply three distractors, so it is left
        // out and its cards are never asked.
        if (meanings.size() >= optionCount) {
            groupedCount_ += members.size();
            groups_.push_back(std::move(members));
        }
    }
}

std::optional<Question> VocabularyQuestions::make(std::int16_t module, std::int16_t level,
                                                  std::uint64_t seed) const {
    if (groupedCount_ == 0) {
        return std::nullopt;
    }
    SplitMix64 random(seed);
    // Picks uniformly over all grouped entries, then walks the groups: with sizes 5 and 7, pick 8
    // passes the first group and lands on index 3 of the second.
    std::size_t pick = static_cast<std::size_t>(random.below(groupedCount_));
    auto group = groups_.begin();
    while (pick >= group->size()) {
        pick -= group->size();
        ++group;
    }
    const Entry& target = entries_[(*group)[pick]];
    const bool askMeaning = random.below(2) == 0;

    // Draw distractors without repeating a meaning already among the options (words are distinct).
    std::vector<std::size_t> candidates = *group;
    std::set<std::string> meanings{target.meaning};
    std::vector<const Entry*> distractors;
    for (std::size_t left = candidates.size(); distractors.size() + 1 < optionCount; --left) {
        const std::size_t drawn = static_cast<std::size_t>(random.below(left));
        const Entry& entry = entries_[candidates[drawn]];
        // Swapping the drawn index to the end of the shrinking range draws without repeats.
        // Because the group holds at least four meanings, three new ones turn up before the range
        // empties.
        std::swap(candidates[drawn], candidates[left - 1]);
        if (meanings.insert(entry.meaning).second) {
            distractors.push_back(&entry);
        }
    }

    Question question;
    question.key = static_cast<int>(random.below(optionCount));
    auto optionOf = [&](const Entry& entry) { return askMeaning ? entry.card.meaning : entry.card.word; };
    auto next = distractors.begin();
    for (std::size_t i = 0; i < optionCount; ++i) {
        // The key slot takes the target, and the other slots take the distractors in draw order.
        question.options[i] = optionOf(static_cast<int>(i) == question.key ? target : **next++);
    }
    question.text = askMeaning ? "Choose the meaning of '" + target.card.word + "'"
                               : "Choose the " + std::string(kindOf(target.card)) + " that means '" +
                                     target.card.meaning + "'";
    question.solution = solutionOf(target.card);
    question.id = {QuestionId::Source::Generated, module, level, 0, generator, version, seed};
    return question;
}
