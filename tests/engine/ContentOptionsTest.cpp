// The options of the compiled-in questions: none alike, none giving the key away by its form, its case,
// its part of speech or its position, and no second defensible answer among them.
#include "ContentTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

// A word question whose key alone starts with a capital (or alone without one) gives the answer away.
TEST(ContentOptions, wordOptionsShareTheCaseOfTheirFirstLetter) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int module : {17, 18, 19, 23, 24}) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                SCOPED_TRACE(bank.cell(module, level, slot, FieldQuestion));
                std::set<bool> capitals;
                for (int i = 0; i < 4; ++i) {
                    const char first = bank.cell(module, level, slot, FieldOption1 + i).at(0);
                    capitals.insert(std::isupper(static_cast<unsigned char>(first)) != 0);
                }
                EXPECT_EQ(capitals.size(), 1u);
            }
        }
    }
}

// Two options that read alike would both be right, or both wrong with no right one left.
TEST(ContentOptions, everyOptionOfAQuestionIsDistinct) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                const QuestionRow& row = bank.row(module, level, slot);
                if (row[FieldQuestion].empty()) {
                    continue;
                }
                const std::set<std::string> captions(row.begin() + FieldOption1, row.begin() + FieldAnswer);
                EXPECT_EQ(captions.size(), 4u) << row[FieldQuestion];
            }
        }
    }
}

// Options of one question share one case and one number format, or the odd one out is a clue. The Medium
// rows keep the captions they were given, so the number format is held for the other two levels.
TEST(ContentOptions, optionsOfOneQuestionShareOneNumberFormat) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level : {0, 2}) {
            for (int slot = 0; slot < 2; ++slot) {
                const QuestionRow& row = bank.row(module, level, slot);
                std::set<int> places;
                for (int i = FieldOption1; i <= FieldOption4; ++i) {
                    places.insert(decimalPlaces(row[static_cast<std::size_t>(i)]));
                }
                if (places.count(-1) == 0) {
                    EXPECT_EQ(places.size(), 1u) << row[FieldQuestion];
                }
            }
        }
    }
}

// A word question gives itself away when only the key can be the asked word's part of speech, and has no
// sure answer when the key cannot be; in an odd-man-out question no option is alone in its part of speech.
TEST(ContentOptions, wordOptionsAgreeInPartOfSpeech) {
    enum Pos : unsigned { noun = 1, verb = 2, adjective = 4, adverb = 8 };
    struct Case {
        int module, level, slot;
        unsigned asked; // 0 for an odd-man-out question
        std::array<unsigned, 4> options;
    };
    const Case cases[] = {
        {17, 0, 0, adjective, {adjective, adjective, adjective, adjective}},  // Happy
        {17, 0, 1, verb, {verb, verb, verb | noun, verb | noun}},             // Begin
        {17, 1, 0, noun, {noun, noun, noun, noun}},                           // Conciliation
        {17, 1, 1, noun | verb, {noun, noun | verb, noun | verb, adjective}}, // Approach
        {17, 2, 0, adjective, {adjective, adjective, adjective, adjective}},  // Ephemeral
        {17, 2, 1, adjective, {adjective, adjective, adjective, adjective}},  // Obsequious
        {18, 0, 0, adjective, {adjective, adjective, adjective, adjective}},  // Ancient
        {18, 0, 1, adjective, {adjective, adjective, adjective, adjective}},  // Generous
        {18, 1, 0, noun, {noun | verb, noun, noun | verb, noun}},             // Fulmination
        {18, 1, 1, noun, {noun, noun, noun, noun}},                           // Truculence
        {18, 2, 0, adjective, {adjective, adjective, adjective, adjective}},  // Garrulous
        {18, 2, 1, adjective, {adjective, adjective, adjective, adjective}},  // Ebullient
        {19, 0, 0, 0, {noun, noun, noun, noun}},                              // carrot, apple, ...
        {19, 0, 1, 0, {noun, noun, noun, noun}},                              // triangle, circle, ...
        {19, 1, 0, 0, {noun, noun, noun, noun}},                              // gazette, novel, ...
        {19, 1, 1, 0, {noun, noun, noun, noun}},                              // violinist, poet, ...
        {19, 2, 0, 0, {adjective, adjective, adjective, adjective}},          // tranquil, serene, ...
        {19, 2, 1, 0, {noun, noun, noun, noun}},                              // sonnet, ode, ...
        {23, 0, 0, noun, {noun, noun, noun, noun}},                           // One who writes books
        {23, 0, 1, noun, {noun, noun, noun, noun}},                           // A place where books ...
        {23, 1, 0, adjective, {adjective, adjective | noun, adjective | noun, adjective}}, // Unpredictable...
        {23, 1, 1, adjective, {adjective, adjective, adjective, adjective | adverb}},      // Compliant...
        {23, 2, 0, noun, {noun, noun, noun, noun}},                                        // many languages
        {23, 2, 1, noun, {noun, noun, noun, noun}},                                        // Fear of heights
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const Case& c : cases) {
        SCOPED_TRACE(bank.cell(c.module, c.level, c.slot, FieldQuestion) + " (" +
                     bank.cell(c.module, c.level, c.slot, FieldOption1) + ", ...)");
        const auto key = static_cast<std::size_t>(keyIndex(bank, c.module, c.level, c.slot));
        if (c.asked != 0) {
            EXPECT_NE(c.options[key] & c.asked, 0u) << "the key cannot be the asked word's part of speech";
            const auto fitting = std::count_if(c.options.begin(), c.options.end(),
                                               [&](unsigned pos) { return (pos & c.asked) != 0; });
            EXPECT_GT(fitting, 1) << "only the key fits the asked word's part of speech";
        } else {
            const unsigned shared =
                std::accumulate(c.options.begin(), c.options.end(), ~0u, std::bit_and<>());
            EXPECT_NE(shared, 0u) << "an option stands alone in its part of speech";
        }
    }
}

// Answers that a dictionary also gives for the asked word or phrase are not offered beside the key.
TEST(ContentOptions, noDistractorIsASecondDefensibleAnswer) {
    const struct {
        int module, level, slot;
        std::vector<std::string> defensible;
    } cases[] = {
        {17, 1, 0, {"friendly", "reconciliation", "peacemaking"}},        // Conciliation
        {23, 1, 1, {"Submissive", "Obedient", "Meek"}},                   // Compliant; Obeying; Yielding
        {24, 1, 0, {"To quit", "To stop", "To end one's participation"}}, // Cash in one's chips
        {19, 1, 1, {"artist", "actor", "performer"}},                     // the umbrella of the others
        {23, 2, 0, {"Linguist", "Multilingual"}},                         // speaks many languages
    };
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const auto& c : cases) {
        SCOPED_TRACE(bank.cell(c.module, c.level, c.slot, FieldQuestion));
        for (int i = 0; i < 4; ++i) {
            const std::string& option = bank.cell(c.module, c.level, c.slot, FieldOption1 + i);
            EXPECT_EQ(std::count(c.defensible.begin(), c.defensible.end(), option), 0) << option;
        }
    }
}

// A letter code's key must not stand apart from its distractors: counted digit by digit, it is not the
// option farthest from the other three.
TEST(ContentOptions, aLetterCodesKeyDoesNotStandApartFromItsDistractors) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    const auto distance = [](const std::string& a, const std::string& b) {
        std::size_t d = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            d += a[i] != b[i] ? 1 : 0;
        }
        return d;
    };
    for (int level = 0; level < 3; ++level) {
        for (int slot = 0; slot < 2; ++slot) {
            SCOPED_TRACE(bank.cell(16, level, slot, FieldQuestion));
            std::array<std::size_t, 4> apart{};
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) {
                    apart[static_cast<std::size_t>(i)] +=
                        distance(bank.cell(16, level, slot, FieldOption1 + i),
                                 bank.cell(16, level, slot, FieldOption1 + j));
                }
            }
            const auto key = static_cast<std::size_t>(keyIndex(bank, 16, level, slot));
            const auto farther =
                std::count_if(apart.begin(), apart.end(), [&](std::size_t a) { return a >= apart[key]; });
            EXPECT_GT(farther, 1) << "the key is the option farthest from the others";
        }
    }
}

namespace {

// Where the keys of the Simple and Complex rows stand, decided by a fixed shuffle rather than by hand: the
// letters a, b, c, d, a, b, ... (one a level's row) are shuffled by Fisher-Yates with std::mt19937 (seed 17
// for Simple, 18 for Complex; j = draw % (i + 1), from the last letter down) and dealt to the rows in table
// order. An error-finding question (module 22) keeps the letter of its faulty part, which its sentence
// decides; its letter is taken out of the deck first.
std::string shuffledKeys(const std::string& given, std::size_t errorRows, unsigned seed) {
    std::string deck;
    for (std::size_t i = 0; i < given.size(); ++i) {
        deck += static_cast<char>('a' + i % 4);
    }
    for (std::size_t i = errorRows; i < errorRows + 2; ++i) {
        deck.erase(deck.find(given[i]), 1);
    }
    std::mt19937 draw(seed);
    for (std::size_t i = deck.size() - 1; i > 0; --i) {
        std::swap(deck[i], deck[draw() % (i + 1)]);
    }
    std::string placed = given;
    std::size_t next = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i < errorRows || i >= errorRows + 2) {
            placed[i] = deck[next++];
        }
    }
    return placed;
}

} // namespace

// The key's position tells nothing: within a level each letter keys 20 to 30 % of the questions, and
// neither a slot nor a module leans to a letter.
TEST(ContentOptions, keyLettersAreSpreadWithoutPattern) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    const struct {
        int level;
        unsigned seed;
    } levels[] = {{0, 17}, {2, 18}};
    for (const auto& level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        std::string keys;
        std::size_t errorRows = 0; // where module 22's two rows stand
        for (int module = 0; module < 26; ++module) {
            errorRows = module == 22 ? keys.size() : errorRows;
            if (!bank.cell(module, level.level, 0, FieldQuestion).empty()) {
                keys += bank.cell(module, level.level, 0, FieldAnswer) +
                        bank.cell(module, level.level, 1, FieldAnswer);
            }
        }
        ASSERT_EQ(keys.size(), 50u);
        EXPECT_EQ(keys, shuffledKeys(keys, errorRows, level.seed));
        for (char letter : std::string("abcd")) {
            const auto count = std::count(keys.begin(), keys.end(), letter);
            EXPECT_GE(count, 10) << letter;
            EXPECT_LE(count, 15) << letter;
            for (std::size_t slot = 0; slot < 2; ++slot) {
                std::size_t inSlot = 0;
                for (std::size_t i = slot; i < keys.size(); i += 2) {
                    inSlot += keys[i] == letter ? 1 : 0;
                }
                EXPECT_GE(inSlot, 3u) << letter << " in slot " << slot; // of 25
                EXPECT_LE(inSlot, 10u) << letter << " in slot " << slot;
            }
        }
        for (std::size_t i = 3; i < keys.size(); ++i) {
            EXPECT_FALSE(keys[i] == keys[i - 1] && keys[i] == keys[i - 2] && keys[i] == keys[i - 3])
                << "four in a row ending at " << i;
        }
    }
    for (int module = 0; module < 26; ++module) {
        if (bank.cell(module, 0, 0, FieldQuestion).empty()) {
            continue;
        }
        std::set<std::string> letters;
        for (int level : {0, 2}) {
            for (int slot = 0; slot < 2; ++slot) {
                letters.insert(bank.cell(module, level, slot, FieldAnswer));
            }
        }
        EXPECT_NE(letters.size(), 1u) << "module " << module << " keys one letter at both levels";
    }
}
