/*
 * Tests the text rules for a player's own flash cards: whether a word sits on one line, how
 * onOneLine turns breaks and tabs into spaces, and how withinLimit cuts a text to a number of
 * characters ending in an ellipsis. Counting is by UTF-8 characters, which the local characters
 * helper reproduces, and the built-in deck is held to the same limits as the Add Card dialog.
 */
#include "OwnCardText.h"

#include "FlashDeck.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    std::string word;
    bool oneLine;
};

struct LimitCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string shown;
};

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "é" is two
// bytes but one character.
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

// A word on two lines overlaps the meaning on the back of the card.
TEST(OwnCardText, aWordWithABreakOrATabIsNotOneLine) {
    const LineCase cases[] = {
        {"plain word", "Zephyr", true},
        {"idiom with spaces", "a storm in a teacup", true},
        {"accents and emoji", "caf\u00e9 \U0001F600", true},
        {"line feed", "two\nlines", false},
        {"carriage return", "two\rlines", false},
        {"tab", "two\tcolumns", false},
        {"vertical tab", "a\vb", false},
        {"form feed", "a\fb", false},
        {"next line", "a\u0085b", false},
        {"line separator", "a\u2028b", false},
        {"paragraph separator", "a\u2029b", false},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OwnCardText::isOneLine(c.word), c.oneLine);
        // onOneLine always yields one line and leaves a word unchanged exactly when it was one
        // line already.
        EXPECT_TRUE(OwnCardText::isOneLine(OwnCardText::onOneLine(c.word)));
        EXPECT_EQ(OwnCardText::onOneLine(c.word) == c.word, c.oneLine);
    }
    // Each break character becomes one space, so "\r\n" becomes two spaces, not one.
    EXPECT_EQ(OwnCardText::onOneLine("a\r\nb\tc\u2028"), "a  b c ");
}

TEST(OwnCardText, aLongerTextIsCutWithAnEllipsis) {
    // The ellipsis takes one of the limit's places: with limit 5, "abcdef" keeps four letters and
    // the ellipsis.
    const LimitCase cases[] = {
        {"short", "Zephyr", 10, "Zephyr"},
        {"exactly the limit", "abcde", 5, "abcde"},
        {"one over", "abcdef", 5, "abcd\u2026"},
        {"empty", "", 3, ""},
        // Characters, not bytes: a character is never split.
        {"accented, within", "\u00e9\u00e9\u00e9", 3, "\u00e9\u00e9\u00e9"},
        {"accented, over", "\u00e9\u00e9\u00e9\u00e9", 3, "\u00e9\u00e9\u2026"},
        {"emoji over", "\U0001F600\U0001F601\U0001F602", 2, "\U0001F600\u2026"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OwnCardText::withinLimit(c.text, c.limit), c.shown);
    }
}

TEST(OwnCardText, aHugeTextKeepsOnlyItsLimit) {
    // Five million bytes checks the cut on input far past the limit.
    const std::string huge(5'000'000, 'w');
    const std::string shown = OwnCardText::withinLimit(huge, OwnCardText::wordLimit);
    EXPECT_EQ(characters(shown), OwnCardText::wordLimit);
    // The ellipsis is three bytes in UTF-8, so it fills the last three bytes.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
}

// The built-in cards are shown whole and would pass the Add Card dialog.
TEST(OwnCardText, everyBuiltInCardIsWithinTheLimits) {
    for (const FlashCard& card : builtInDeck()) {
        SCOPED_TRACE(card.word);
        EXPECT_TRUE(OwnCardText::isOneLine(card.word));
        EXPECT_LE(characters(card.word), OwnCardText::wordLimit);
        EXPECT_LE(characters(card.meaning), OwnCardText::meaningLimit);
        EXPECT_LE(characters(card.example), OwnCardText::exampleLimit);
    }
}
