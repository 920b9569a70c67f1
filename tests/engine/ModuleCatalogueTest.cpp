/*
 * Checks the module catalogue behind the navigation tree: its 36 entries in the order they are
 * added, lookup by exact key, the reading of a module number from a key, and the kinds and flags
 * the widgets branch on. Several tests tie the catalogue to other data rather than to fixed lists:
 * the numbers written in keys, the questions Module1 puts in the bank, and the hints. The last
 * test checks the helpers that tell from a kind whether a module page is shown and whether a side
 * window opens.
 */
#include "ModuleCatalogue.h"
#include "Module1.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

TEST(ModuleCatalogue, holdsThe36EntriesInTreeOrderWithUniqueKeysAndKnownParents) {
    const auto& entries = moduleCatalogue();
    ASSERT_EQ(entries.size(), 36u);
    EXPECT_EQ(entries.front().key, "root");
    EXPECT_EQ(entries.front().caption, "Modules");
    EXPECT_TRUE(entries.front().parent.empty());
    // Root first and "m29" last: the list follows the order the tree adds its nodes.
    EXPECT_EQ(entries.back().key, "m29");

    std::set<std::string_view> seen;
    for (const auto& entry : entries) {
        SCOPED_TRACE(std::string(entry.key));
        EXPECT_TRUE(seen.insert(entry.key).second) << "duplicate key";
        // A parent is always added before its children.
        if (&entry != &entries.front()) {
            EXPECT_TRUE(seen.count(entry.parent)) << "parent not added before";
        }
        // Every entry uses picture 1 when unselected and 3 when selected.
        EXPECT_EQ(entry.normalPicture, 1);
        EXPECT_EQ(entry.selectedPicture, 3);
    }
}

TEST(ModuleCatalogue, placesEntriesUnderTheirGroups) {
    struct Case {
        const char* key;
        const char* caption;
        const char* parent;
    };
    const Case cases[] = {
        {"Maths", "Maths", "root"},
        {"m1", "Multiplication", "Maths"},
        {"m10", "Print Poster", "Maths"},
        {"m11", "Data Interpretation", "root"},
        {"m12", "Visual Series", "Reasoning"},
        {"m26", "FlashCards", "Verbal"},
        {"Test", "Test", "root"},
        {"How to Order", "How to Order", "root"},
        {"m29", "How to Order?", "How to Order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto* entry = findCatalogueEntry(c.key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->caption, c.caption);
        EXPECT_EQ(entry->parent, c.parent);
    }
    // Keys are exact text: captions and other spellings find nothing.
    EXPECT_EQ(findCatalogueEntry("Modules"), nullptr);
    EXPECT_EQ(findCatalogueEntry("how to order"), nullptr);
    EXPECT_EQ(findCatalogueEntry("HowtoOrder"), nullptr);
}

TEST(ModuleCatalogue, givesModuleNumbersAndKindsByKey) {
    struct Case {
        const char* key;
        int number; // -1: none
        bool quiz;
        bool picture;
    };
    // Only keys of numbered entries give a number: "m26" and "m29" exist but carry none, and
    // "m05", "M5", "m", "m-1", "m100" and the empty key give none either; "m10" has a number yet
    // is neither quiz nor picture.
    const Case cases[] = {
        {"m0", 0, true, false},     {"m9", 9, true, false},    {"m10", 10, false, false},
        {"m11", 11, true, true},    {"m12", 12, true, true},   {"m13", 13, true, true},
        {"m14", 14, true, false},   {"m20", 20, true, true},   {"m21", 21, true, true},
        {"m22", 22, true, true},    {"m24", 24, true, false},  {"m25", 25, true, true},
        {"m26", -1, false, false},  {"m29", -1, false, false}, {"root", -1, false, false},
        {"Test", -1, false, false}, {"m05", -1, false, false}, {"M5", -1, false, false},
        {"m", -1, false, false},    {"m-1", -1, false, false}, {"m100", -1, false, false},
        {"", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto number = moduleNumber(c.key);
        // A missing number reads as -1, so one field covers both outcomes.
        EXPECT_EQ(number ? *number : -1, c.number);
        EXPECT_EQ(isQuizModule(c.key), c.quiz);
        EXPECT_EQ(isPictureModule(c.key), c.picture);
    }
}

// Each entry carries its module number; the key "m" followed by n is the entry of module n, for n to 25.
TEST(ModuleCatalogue, anEntrysModuleNumberIsTheNumberItsKeyWrites) {
    std::set<std::int16_t> numbers;
    for (const auto& entry : moduleCatalogue()) {
        SCOPED_TRACE(std::string(entry.key));
        // Entries without a module number skip the key check.
        if (entry.module) {
            EXPECT_EQ(entry.key, "m" + std::to_string(*entry.module));
            EXPECT_TRUE(numbers.insert(*entry.module).second);
        }
    }
    // Twenty-six distinct numbers from 0 to 25 means each number in that range has exactly one
    // entry.
    EXPECT_EQ(numbers.size(), 26u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 25);
}

// The widgets branch on these kinds and flags only; each rule below ties them to what the tree and the
// bank hold, so that an entry added with the wrong kind shows here.
TEST(ModuleCatalogue, quizModulesAreTheNumberedEntriesExceptThePoster) {
    for (const auto& entry : moduleCatalogue()) {
        SCOPED_TRACE(std::string(entry.key));
        const bool numbered = moduleNumber(entry.key).has_value();
        // The poster is the one numbered entry that is not a quiz, as the single Poster counted
        // further down confirms.
        EXPECT_EQ(entry.kind == NodeKind::Quiz, numbered && entry.kind != NodeKind::Poster);
        // "m10" keeps its module number, which has no questions.
        if (entry.kind == NodeKind::Poster) {
            EXPECT_TRUE(numbered);
        }
        EXPECT_EQ(isQuizModule(entry.key), entry.kind == NodeKind::Quiz);
    }
}

TEST(ModuleCatalogue, onlyQuizModulesAskPicturesOrKeepToMedium) {
    for (const auto& entry : moduleCatalogue()) {
        SCOPED_TRACE(std::string(entry.key));
        // Any entry carrying a picture or medium-only flag must be a quiz.
        if (entry.pictureModule || entry.mediumOnly) {
            EXPECT_EQ(entry.kind, NodeKind::Quiz);
        }
        EXPECT_EQ(isPictureModule(entry.key), entry.pictureModule);
    }
    // "m30" has no entry, so both lookups answer false rather than failing.
    EXPECT_FALSE(isPictureModule("m30"));
    EXPECT_FALSE(isQuizModule("m30"));
    // The picture modules by number, matching the per-entry flags checked above.
    EXPECT_EQ(pictureModules(), (std::vector<std::int16_t>{11, 12, 13, 20, 21, 22, 25}));
}

// Picture modules name a picture at every level; the other modules ask text.
TEST(ModuleCatalogue, pictureModulesAreExactlyThoseWhoseQuestionsArePictures) {
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    for (const auto& entry : moduleCatalogue()) {
        if (entry.kind != NodeKind::Quiz) {
            continue;
        }
        // Quiz entries are numbered, as the tests above check, so dereferencing the number is
        // defined here.
        const std::int16_t module = *moduleNumber(entry.key);
        for (int level = 0; level < 3; ++level) {
            // Only slots 0 and 1 of each level are read; a picture question is told by its file
            // ending after the last dot: ".jpg", ".JPG" or ".gif".
            for (int slot = 0; slot < 2; ++slot) {
                const std::string& question = bank.cell(module, level, slot, FieldQuestion);
                const auto dot = question.rfind('.');
                // A question with no dot has no ending and counts as text.
                const std::string ending = dot == std::string::npos ? "" : question.substr(dot);
                const bool named = ending == ".jpg" || ending == ".JPG" || ending == ".gif";
                EXPECT_EQ(named, entry.pictureModule) << entry.key << ": " << question;
            }
        }
    }
}

TEST(ModuleCatalogue, everyGroupShowsTheWelcomePage) {
    for (const auto& entry : moduleCatalogue()) {
        // Every entry used as a parent, the root and the groups alike, must open the welcome page;
        // findCatalogueEntry finds each, as the first test checks every parent was added earlier.
        if (!entry.parent.empty()) {
            SCOPED_TRACE(std::string(entry.parent));
            EXPECT_EQ(findCatalogueEntry(entry.parent)->kind, NodeKind::Welcome);
        }
    }
}

// Each side window and information page is reached from one node.
TEST(ModuleCatalogue, eachSideWindowAndPageHasOneNode) {
    std::map<NodeKind, int> count;
    for (const auto& entry : moduleCatalogue()) {
        ++count[entry.kind];
    }
    // These five kinds must each appear once; Welcome and Quiz, shared by many entries, are left
    // out.
    for (const NodeKind kind : {NodeKind::FlashCards, NodeKind::Poster, NodeKind::ProductList,
                                NodeKind::HowToOrder, NodeKind::Test}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(count[kind], 1);
    }
}

TEST(ModuleCatalogue, everyEntryHasAHint) {
    for (const auto& entry : moduleCatalogue()) {
        // An entry's hint is its own hint, never empty; a key with no entry gives an empty string.
        EXPECT_FALSE(hintFor(entry.key).empty()) << entry.key;
        EXPECT_EQ(hintFor(entry.key), entry.hint);
    }
    EXPECT_EQ(hintFor("root"), "Please Select a module first");
    EXPECT_TRUE(hintFor("m30").empty());
}

TEST(NodeKind, modulePageAndSideWindowFollowTheKind) {
    const struct {
        NodeKind kind;
        bool modulePage;
        bool sideWindow;
    } cases[] = {
        {NodeKind::Welcome, false, false},     {NodeKind::Quiz, true, false},
        {NodeKind::FlashCards, true, true},    {NodeKind::Poster, true, true},
        {NodeKind::ProductList, false, false}, {NodeKind::HowToOrder, false, false},
        {NodeKind::Test, true, false},
    };
    // FlashCards and Poster both show a module page and open a side window; Test shows a page but
    // opens none.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(hasModulePage(c.kind), c.modulePage);
        EXPECT_EQ(opensSideWindow(c.kind), c.sideWindow);
    }
}
