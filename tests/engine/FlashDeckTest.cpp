/*
 * Tests the built-in deck's contents and CardDeck's handling of own cards and remembered marks.
 * CardDeck works on a SessionRecords store: cards added through the deck land in the store, and
 * marks kept in the store are read back by the deck. The deck lists built-in cards first and own
 * cards after them, in the order added. check() and add() give the same refusals. Remembered
 * counts include only words the deck holds.
 */
#include "FlashDeck.h"
#include "CardDeck.h"
#include "SessionRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

using testing::ElementsAre;

namespace {

std::string lowered(std::string text) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127, which a signed
    // char holds as negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> wordsOf(const std::vector<FlashCard>& cards) {
    std::vector<std::string> words;
    for (const FlashCard& card : cards) {
        words.push_back(card.word);
    }
    return words;
}

} // namespace

TEST(FlashDeck, holdsAtLeastAHundredAndTwentyCards) {
    EXPECT_GE(builtInDeck().size(), 120u);
}

// A repeated word would show the same card twice and make its remembered mark ambiguous.
TEST(FlashDeck, noWordRepeatsWhateverItsCase) {
    std::set<std::string> seen;
    for (const FlashCard& card : builtInDeck()) {
        SCOPED_TRACE(card.word);
        // Comparing lowercased words finds repeats that differ only in case; insert's second
        // member is false for a repeat.
        EXPECT_TRUE(seen.insert(lowered(card.word)).second);
    }
}

TEST(FlashDeck, everyFieldIsFilledAndTrimmed) {
    const std::set<std::string> partsOfSpeech{"noun", "verb", "adjective", "idiom"};
    for (const FlashCard& card : builtInDeck()) {
        SCOPED_TRACE(card.word);
        for (const std::string* field : {&card.word, &card.partOfSpeech, &card.meaning, &card.example}) {
            EXPECT_FALSE(field->empty());
            // Equality with trimmed() means no field starts or ends with whitespace.
            EXPECT_EQ(CardDeck::trimmed(*field), *field);
        }
        EXPECT_TRUE(partsOfSpeech.contains(card.partOfSpeech)) << card.partOfSpeech;
        EXPECT_FALSE(card.own);
    }
}

TEST(CardDeck, ownCardsFollowTheBuiltInDeckInTheOrderAdded) {
    SessionRecords records;
    CardDeck deck(records);
    ASSERT_EQ(deck.add({"Zephyr", "a soft gentle breeze", ""}), CardDeck::Refusal::None);
    // The fields arrive padded with spaces and tabs; the deck stores them trimmed.
    ASSERT_EQ(deck.add({"  Quixotic ", "\texceedingly idealistic ", " He had a quixotic plan. "}),
              CardDeck::Refusal::None);
    // false asks for every card, not only the remembered ones.
    const std::vector<FlashCard> cards = deck.cards(false);
    ASSERT_EQ(cards.size(), builtInDeck().size() + 2);
    EXPECT_EQ(deck.size(), cards.size());
    EXPECT_EQ(deck.ownCount(), 2u);
    EXPECT_EQ(cards.front().word, builtInDeck().front().word);
    const FlashCard& last = cards.back();
    EXPECT_EQ(last.word, "Quixotic");
    EXPECT_EQ(last.meaning, "exceedingly idealistic");
    EXPECT_EQ(last.example, "He had a quixotic plan.");
    EXPECT_TRUE(last.own);
    // An own card added without a part of speech shows none.
    EXPECT_TRUE(last.partOfSpeech.empty());
    EXPECT_EQ(cards.at(cards.size() - 2).word, "Zephyr");
}

struct AddCase {
    const char* name;
    OwnCard card;
    CardDeck::Refusal expected;
};

TEST(CardDeck, refusesCardsItCannotShow) {
    const AddCase cases[] = {
        {"empty word", {"", "a meaning", ""}, CardDeck::Refusal::EmptyWord},
        {"word of spaces", {"   \t", "a meaning", ""}, CardDeck::Refusal::EmptyWord},
        {"empty meaning", {"Zephyr", "", "An example."}, CardDeck::Refusal::EmptyMeaning},
        {"meaning of spaces", {"Zephyr", " \n ", ""}, CardDeck::Refusal::EmptyMeaning},
        {"built-in word", {"Candid", "frank", ""}, CardDeck::Refusal::WordInDeck},
        {"built-in word in another case", {"  cANDID ", "frank", ""}, CardDeck::Refusal::WordInDeck},
        {"built-in idiom", {"spill the beans", "tell", ""}, CardDeck::Refusal::WordInDeck},
        {"own word again", {"zephyr", "a breeze", ""}, CardDeck::Refusal::WordInDeck},
        {"new word", {"Quixotic", "exceedingly idealistic", ""}, CardDeck::Refusal::None},
    };
    // Each case starts from a fresh store holding only "Zephyr", so "own word again" is refused by
    // a case-insensitive match with it.
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRecords records;
        CardDeck deck(records);
        ASSERT_EQ(deck.add({"Zephyr", "a soft gentle breeze", ""}), CardDeck::Refusal::None);
        // check() must give the same answer as add(), and the count below shows only add() stores
        // a card.
        EXPECT_EQ(deck.check(c.card), c.expected);
        EXPECT_EQ(deck.add(c.card), c.expected);
        // A refused add stores nothing, so the store keeps only "Zephyr".
        EXPECT_EQ(records.ownCards().size(), c.expected == CardDeck::Refusal::None ? 2u : 1u);
    }
}

TEST(CardDeck, onlyRememberedRunsThroughTheMarkedCardsInDeckOrder) {
    SessionRecords records;
    CardDeck deck(records);
    ASSERT_EQ(deck.add({"Zephyr", "a soft gentle breeze", ""}), CardDeck::Refusal::None);
    EXPECT_TRUE(deck.cards(true).empty());
    deck.setRemembered("Zephyr", true);
    deck.setRemembered("Lucid", true);
    deck.setRemembered("Abate", true);
    deck.setRemembered("Lucid", false);
    deck.setRemembered("Candid", true);
    // The marked cards come in deck order, built-in before own, not in the order they were marked,
    // and clearing "Lucid" took it out again.
    EXPECT_THAT(wordsOf(deck.cards(true)), ElementsAre("Abate", "Candid", "Zephyr"));
    EXPECT_EQ(deck.rememberedCount(), 3u);
    EXPECT_TRUE(deck.isRemembered("Candid"));
    EXPECT_FALSE(deck.isRemembered("Lucid"));
}

// A mark whose card is gone (written by an older deck) is not counted as a remembered card.
TEST(CardDeck, marksOfWordsNotInTheDeckAreNotCounted) {
    SessionRecords records;
    // The store takes a mark for any word; the deck counts only the ones it holds.
    records.setRemembered("Nonexistentword", true);
    records.setRemembered("Abate", true);
    const CardDeck deck(records);
    EXPECT_EQ(deck.rememberedCount(), 1u);
}

TEST(CardDeck, removingLeavesTheBuiltInDeckWithoutMarks) {
    SessionRecords records;
    CardDeck deck(records);
    ASSERT_EQ(deck.add({"Zephyr", "a soft gentle breeze", ""}), CardDeck::Refusal::None);
    deck.setRemembered("Zephyr", true);
    deck.setRemembered("Abate", true);
    // Drops the own cards and every mark, built-in ones included.
    deck.removeOwnCardsAndMarks();
    EXPECT_EQ(deck.size(), builtInDeck().size());
    EXPECT_EQ(deck.rememberedCount(), 0u);
    EXPECT_EQ(wordsOf(deck.cards(false)), wordsOf(builtInDeck()));
    EXPECT_FALSE(deck.contains("Zephyr"));
}
