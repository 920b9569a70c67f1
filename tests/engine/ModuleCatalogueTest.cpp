#include "ModuleCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(ModuleCatalogue, holdsThe36EntriesInTreeOrderWithUniqueKeysAndKnownParents) {
    const auto& entries = moduleCatalogue();
    ASSERT_EQ(entries.size(), 36u);
    EXPECT_EQ(entries.front().key, "root");
    EXPECT_EQ(entries.front().caption, "Modules");
    EXPECT_TRUE(entries.front().parent.empty());
    EXPECT_EQ(entries.back().key, "m29");

    std::set<std::string_view> seen;
    for (const auto& entry : entries) {
        SCOPED_TRACE(std::string(entry.key));
        EXPECT_TRUE(seen.insert(entry.key).second) << "duplicate key";
        // A parent is always added before its children.
        if (&entry != &entries.front()) {
            EXPECT_TRUE(seen.count(entry.parent)) << "parent not added before";
        }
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
    const Case cases[] = {
        {"m0", 0, true, false},    {"m9", 9, true, false},     {"m10", 10, false, false},
        {"m11", 11, true, true},   {"m12", 12, true, true},    {"m13", 13, true, true},
        {"m14", 14, true, false},  {"m20", 20, true, true},    {"m21", 21, true, true},
        {"m22", 22, true, true},   {"m24", 24, true, false},   {"m25", 25, true, true},
        {"m26", -1, false, false}, {"m29", -1, false, false},  {"root", -1, false, false},
        {"Test", -1, false, false}, {"m05", -1, false, false}, {"M5", -1, false, false},
        {"m", -1, false, false},   {"m-1", -1, false, false},  {"m100", -1, false, false},
        {"", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto number = moduleNumber(c.key);
        EXPECT_EQ(number ? *number : -1, c.number);
        EXPECT_EQ(isQuizModule(c.key), c.quiz);
        EXPECT_EQ(isPictureModule(c.key), c.picture);
    }
}
