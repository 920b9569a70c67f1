/*
 * Checks that VocabularyQuestions builds fair multiple-choice questions by solving each one back
 * from the deck alone. solve finds the quoted text between the first and last apostrophe and maps
 * every option to the card it came from. checkEveryQuestion runs that over thousands of seeds. It
 * asserts one right option at the key, one part of speech, and distinct folded meanings and option
 * texts, and it tallies which cards were asked. The single tests pin SplitMix64's draws, the
 * spread of the key, golden questions for fixed seeds, refusal without four distinct meanings, and
 * the folding rules of normalised.
 */
#include "vocabulary/VocabularyQuestions.h"
#include "CardDeck.h"
#include "vocabulary/SplitMix64.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

using testing::ElementsAre;

namespace {

// Seeds per deck in checkEveryQuestion; enough that every built-in card is expected to come up at
// least once.
constexpr std::uint64_t seedCount = 5000;
// Passed to make as its first argument and expected back in the same place of the QuestionId.
constexpr std::int16_t synonyms = 17;

// Stricter than the generator's own folding: every space goes as well.
std::string folded(const std::string& text) {
    // Keeps ASCII letters and digits lowercased and every byte of 0x80 or above, so multi-byte
    // characters survive; "A soft, gentle breeze!" becomes "asoftgentlebreeze".
    std::string result;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c >= 0x80) {
            result += static_cast<char>(std::tolower(c));
        }
    }
    return result;
}

std::vector<FlashCard> withOwnCards(std::size_t count) {
    // Own cards carry no part of speech and the own flag; Breeze's meaning folds to the same text
    // as Zephyr's, so the two must never appear as options together.
    const std::vector<FlashCard> own = {
        {"Zephyr", {}, "a soft gentle breeze", "A zephyr cooled the terrace.", true},
        {"Breeze", {}, "A soft, gentle breeze!", {}, true}, // the same meaning written otherwise
        {"Petrichor", {}, "the smell of rain on dry earth", {}, true},
        {"Sonder", {}, "the feeling that every passer-by has a life as vivid as yours", {}, true},
        {"Apricity", {}, "the warmth of the sun in winter", {}, true},
        {"Defenestrate", {}, "to throw someone out of a window", {}, true},
        {"Limerence", {}, "the state of being infatuated with another person", {}, true},
        {"Vellichor", {}, "the wistfulness of used bookshops", {}, true},
        {"Hiraeth", {}, "a homesickness for a home you cannot return to", {}, true},
        {"Kenopsia", {}, "the eerie feel of a place usually busy, now empty", {}, true},
    };
    std::vector<FlashCard> deck = builtInDeck();
    // count must not exceed the ten cards above; they go after the built-in deck, so lookups by
    // word find the built-in card first.
    deck.insert(deck.end(), own.begin(), own.begin() + static_cast<std::ptrdiff_t>(count));
    return deck;
}

// What a question asks, worked out from the deck alone.
struct Solution {
    // The card the question is about; for meaning questions it is the card whose word is quoted.
    const FlashCard* target = nullptr;
    std::vector<const FlashCard*> optionCards; // the card each option comes from
    bool asksMeaning = false;
};

// Meaning questions quote a word and offer meanings; word and phrase questions quote a meaning and
// offer words, so the target there is the option at the key.
Solution solve(const std::vector<FlashCard>& deck, const Question& question) {
    Solution solution;
    const auto open = question.text.find('\'');
    // rfind rather than a second find keeps a quoted meaning whole even when it holds an
    // apostrophe itself.
    const auto close = question.text.rfind('\'');
    // With no apostrophe both positions are npos and this fails before the substring is taken.
    EXPECT_LT(open, close) << question.text;
    const std::string quoted = question.text.substr(open + 1, close - open - 1);
    solution.asksMeaning = question.text.starts_with("Choose the meaning of '");
    auto cardWhere = [&](auto matches) -> const FlashCard* {
        const auto it = std::find_if(deck.begin(), deck.end(), matches);
        // Null when no card matches; the first match wins, so a duplicated word resolves to its
        // earliest card.
        return it == deck.end() ? nullptr : &*it;
    };
    for (const std::string& option : question.options) {
        solution.optionCards.push_back(cardWhere([&](const FlashCard& card) {
            return solution.asksMeaning ? card.meaning == option : card.word == option;
        }));
    }
    const auto key = static_cast<std::size_t>(question.key);
    solution.target = solution.asksMeaning
                          ? cardWhere([&](const FlashCard& card) { return card.word == quoted; })
                          : solution.optionCards.at(key);
    if (!solution.asksMeaning) {
        EXPECT_TRUE(question.text.starts_with("Choose the word that means '") ||
                    question.text.starts_with("Choose the phrase that means '"))
            << question.text;
        // Compared folded because the question may write the meaning in a different case or
        // punctuation from the card.
        EXPECT_EQ(folded(quoted), folded(solution.optionCards.at(key)->meaning)) << question.text;
    }
    return solution;
}

// Every question over many seeds: exactly one option carries the asked card's meaning (the key), four
// distinct options from cards of one part of speech, no two with one meaning. Counts how often each
// card was asked.
void checkEveryQuestion(const std::vector<FlashCard>& deck, std::map<std::string, int>& asked) {
    const VocabularyQuestions questions(deck);
    for (std::uint64_t seed = 0; seed < seedCount; ++seed) {
        // Level 1 for every seed; the id check below expects the same level and seed.
        const std::optional<Question> question = questions.make(synonyms, 1, seed);
        ASSERT_TRUE(question.has_value());
        SCOPED_TRACE(question->text);
        const Solution solution = solve(deck, *question);
        ASSERT_NE(solution.target, nullptr);
        std::set<std::string> meanings;
        std::set<std::string> texts;
        int right = 0;
        for (std::size_t i = 0; i < solution.optionCards.size(); ++i) {
            const FlashCard* card = solution.optionCards[i];
            ASSERT_NE(card, nullptr) << question->options[i];
            EXPECT_EQ(card->partOfSpeech, solution.target->partOfSpeech) << card->word;
            // A part-of-speech-less own card must only ever be grouped with other such own cards,
            // and a regular card only with regular ones.
            EXPECT_EQ(card->own && card->partOfSpeech.empty(),
                      solution.target->own && solution.target->partOfSpeech.empty());
            // Distinct folded meanings catch pairs like Zephyr and Breeze standing side by side.
            EXPECT_TRUE(meanings.insert(folded(card->meaning)).second) << card->meaning;
            EXPECT_TRUE(texts.insert(folded(question->options[i])).second) << question->options[i];
            // Counts every option whose meaning folds to the target's, so a second card with the
            // same meaning would make right 2.
            if (folded(card->meaning) == folded(solution.target->meaning)) {
                ++right;
                EXPECT_EQ(static_cast<int>(i), question->key);
            }
        }
        EXPECT_EQ(right, 1);
        EXPECT_THAT(question->solution, testing::HasSubstr(solution.target->meaning));
        EXPECT_EQ(question->id, (QuestionId{QuestionId::Source::Generated, synonyms, 1, 0, "vocabulary",
                                            VocabularyQuestions::version, seed}));
        // Keyed by word, so asked.size() counts distinct cards that were the subject of a
        // question.
        ++asked[solution.target->word];
    }
}

} // namespace

TEST(SplitMix64, drawsTheSameNumbersEverywhere) {
    SplitMix64 random(1234567);
    // Fixed outputs for a fixed seed; if these change, every seeded question changes with them.
    EXPECT_EQ(random.next(), 6457827717110365317ULL);
    EXPECT_EQ(random.next(), 3203168211198807973ULL);
    SplitMix64 bounded(0);
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < 6; ++i) {
        draws.push_back(bounded.below(4));
    }
    // below(4) must keep its draws within 0 to 3.
    EXPECT_THAT(draws, ElementsAre(3, 0, 3, 0, 3, 2));
}

TEST(VocabularyQuestions, theBuiltInDeckGivesOneRightOptionOfTheSamePartOfSpeech) {
    std::map<std::string, int> asked;
    checkEveryQuestion(builtInDeck(), asked);
    EXPECT_EQ(asked.size(), builtInDeck().size()); // every card comes up
}

// Own cards have no part of speech: they are asked, and offered, only among themselves, and two of
// them whose meanings differ only in case and punctuation never stand side by side.
TEST(VocabularyQuestions, ownCardsJoinOnceThereAreEightOfThem) {
    // Seven own cards lie on one side of the joining threshold, eight and ten are tested against
    // it.
    for (std::size_t own : {7u, 8u, 10u}) {
        SCOPED_TRACE(testing::Message() << own << " own cards");
        const std::vector<FlashCard> deck = withOwnCards(own);
        std::map<std::string, int> asked;
        checkEveryQuestion(deck, asked);
        const bool ownAsked =
            asked.contains("Zephyr") || asked.contains("Breeze") || asked.contains("Petrichor");
        // Below the threshold no own card may be asked at all; at or above it at least one of
        // these three must be.
        EXPECT_EQ(ownAsked, own >= VocabularyQuestions::ownCardsToJoin);
    }
}

TEST(VocabularyQuestions, theKeyFallsOnEachPositionAboutEquallyOften) {
    const VocabularyQuestions questions(builtInDeck());
    std::array<int, 4> keys{};
    int meaningsAsked = 0;
    for (std::uint64_t seed = 0; seed < 4000; ++seed) {
        const Question question = questions.make(synonyms, 0, seed).value();
        ++keys.at(static_cast<std::size_t>(question.key));
        meaningsAsked += question.text.starts_with("Choose the meaning") ? 1 : 0;
    }
    for (int count : keys) {
        // With 4000 seeds and p = 1/4 the standard deviation is sqrt(4000 * 0.25 * 0.75), about
        // 27.4, and five of them make 137.
        EXPECT_NEAR(count, 1000, 137); // five standard deviations
    }
    // Half the questions should ask for a meaning; sqrt(4000 * 0.5 * 0.5) is about 31.6, so 160 is
    // roughly five deviations.
    EXPECT_NEAR(meaningsAsked, 2000, 160);
}

// Fixed cards rather than the built-in deck, whose words may grow.
TEST(VocabularyQuestions, aSeedGivesTheSameQuestionOnEveryMachine) {
    const std::vector<FlashCard> deck = {
        {"Affable", "adjective", "friendly and easy to talk to", "The affable clerk helped us.", false},
        {"Arduous", "adjective", "difficult and tiring", {}, false},
        {"Banal", "adjective", "so lacking in originality as to be dull", {}, false},
        {"Candid", "adjective", "truthful and straightforward", {}, false},
        {"Abate", "verb", "to become less intense", {}, false},
        {"Abhor", "verb", "to regard with disgust", "Most people abhor cruelty.", false},
        {"Placate", "verb", "to make less angry", {}, false},
        {"Bolster", "verb", "to support or strengthen", {}, false},
        {"Alacrity", "noun", "brisk and cheerful readiness", {}, false},
    };
    const VocabularyQuestions questions(deck);
    struct Golden {
        std::uint64_t seed;
        const char* text;
        std::array<std::string, 4> options;
        int key;
    };
    const Golden goldens[] = {
        {42,
         "Choose the word that means 'to regard with disgust'",
         {"Placate", "Abate", "Abhor", "Bolster"},
         2},
        {7,
         "Choose the meaning of 'Bolster'",
         {"to make less angry", "to become less intense", "to support or strengthen",
          "to regard with disgust"},
         2},
        {0xdeadbeefcafef00dULL,
         "Choose the word that means 'truthful and straightforward'",
         {"Affable", "Banal", "Arduous", "Candid"},
         3},
    };
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.seed);
        // Level 2 here; the golden texts, options and keys hold only for this level and these
        // cards.
        const Question question = questions.make(synonyms, 2, golden.seed).value();
        EXPECT_EQ(question.text, golden.text);
        EXPECT_EQ(question.options, golden.options);
        EXPECT_EQ(question.key, golden.key);
        EXPECT_EQ(question.id.text(), "gen:vocabulary/1/" + std::to_string(golden.seed));
    }
    // The solution shows the word, its part of speech in brackets and its meaning, then the card's
    // example on a new line.
    EXPECT_EQ(questions.make(synonyms, 2, 42)->solution,
              "Abhor (verb): to regard with disgust\nMost people abhor cruelty.");
}

// Too few different meanings in every part of speech: no question rather than one with two keys.
TEST(VocabularyQuestions, makesNothingWithoutFourDifferentMeanings) {
    // "a small house" and "A small house." fold together, so the nouns have only three distinct
    // meanings and the single verb has one.
    const std::vector<FlashCard> deck = {
        {"Hut", "noun", "a small house", {}, false},        {"Cabin", "noun", "A small house.", {}, false},
        {"Brook", "noun", "a small stream", {}, false},     {"Knoll", "noun", "a small hill", {}, false},
        {"Run", "verb", "to move fast on foot", {}, false},
    };
    EXPECT_FALSE(VocabularyQuestions(deck).make(synonyms, 0, 7).has_value());
    std::vector<FlashCard> enough = deck;
    // A fourth distinct noun meaning makes nouns usable, while Hut and Cabin still must not appear
    // together.
    enough.push_back({"Copse", "noun", "a small group of trees", {}, false});
    const VocabularyQuestions questions(enough);
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        const Question question = questions.make(synonyms, 0, seed).value();
        const auto has = [&](const char* word) {
            return question.text.find(word) != std::string::npos ||
                   std::find(question.options.begin(), question.options.end(), word) !=
                       question.options.end();
        };
        EXPECT_FALSE(has("Hut") && has("Cabin")) << question.text;
        // The verb stays alone in its part of speech, so it can never be asked or offered.
        EXPECT_FALSE(has("Run")) << question.text;
    }
}

TEST(VocabularyQuestions, meaningsFoldCasePunctuationAndSpaces) {
    // Unlike the test's folded, normalised keeps one space between words, trims the ends and turns
    // a hyphen into a space.
    const std::pair<const char*, const char*> cases[] = {
        {"A soft, gentle breeze!", "a soft gentle breeze"},
        {"  to make   better ", "to make better"},
        {"well-meaning; kindly", "well meaning kindly"},
        {"...", ""},
        {"Café", "caf\xc3\xa9"},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(VocabularyQuestions::normalised(text), folded) << text;
    }
}
