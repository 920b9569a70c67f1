/*
 * Checks the question bank's layout and the rows that Module1's fill writes into it. It covers how
 * a module, level and slot pick one of 744 rows, that cells never set read as empty, and that
 * sample rows keep their text exactly. It also checks that only quiz modules get rows, and only at
 * three levels and two slots, that no filled row repeats another, and that filling twice changes
 * nothing. The FilledBank fixture fills a fresh bank for each test, so every test reads the same
 * contents.
 */
#include "Module1.h"
#include "ModuleCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The row number is module + 31 × level + 124 × slot, so 31 modules × 4 levels × 6 slots give 744
// rows. For example (25, 1, 1) is 25 + 31 + 124 = 180, and (30, 3, 5) is 30 + 93 + 620 = 743, the
// last row.
TEST(QuestionBank, addressesRowsModulesFirstThenLevelsThenSlots) {
    EXPECT_EQ(QuestionBank::rowCount, 744);
    EXPECT_EQ(QuestionBank::rowIndex(0, 1, 0), 31);
    EXPECT_EQ(QuestionBank::rowIndex(0, 1, 1), 155);
    EXPECT_EQ(QuestionBank::rowIndex(25, 1, 1), 180);
    EXPECT_EQ(QuestionBank::rowIndex(30, 3, 5), 743);
}

// Setting one row fills only that row's question, options and answer. FieldUnused of that row, and
// every cell of other rows including the last one, still read as empty strings.
TEST(QuestionBank, cellsNeverSetAreEmpty) {
    QuestionBank bank;
    bank.setRow(3, 1, 0, "q", "1", "2", "3", "4", "a");
    EXPECT_EQ(bank.cell(3, 1, 0, FieldAnswer), "a");
    EXPECT_EQ(bank.cell(3, 1, 0, FieldUnused), "");
    EXPECT_EQ(bank.cell(3, 1, 1, FieldQuestion), "");
    EXPECT_EQ(bank.cell(30, 3, 5, FieldOption4), "");
}

class FilledBank : public ::testing::Test {
protected:
    FilledBank() { Module1::fillQuestionBank(bank); }
    QuestionBank bank;
};

// Every case reads level 1, so module and slot alone pick the row. The expected texts are compared
// character for character, spaces included.
TEST_F(FilledBank, keepsTheListedTextsToTheLetter) {
    struct Case {
        int module, slot;
        const char* question;
        const char* option1;
        const char* answer;
    };
    const Case cases[] = {
        {0, 0, "105.33 - 818.07", "-712.74", "a"},
        {4, 0, "Square Root of  841", "29", "a"}, // the double space stays
        {5, 0, "58380/973 ", "60", "a"},          // as does the trailing space
        {6, 1, "29063.6/452 ", "62.7", "c"},
        {9, 1, "(15/41/38)*75, approximately", "0.50", "c"},
        {12, 0, "VSQn1.JPG", "A", "c"},
        {16, 0, "BKGE : 51225026 :: NYGG : ?", "1966254949", "d"},
        {24, 0, "Choose the word with closest meaning for 'Cash in one's chips'", "To bet heavily", "b"},
        {25, 1, "Jumbled2.gif", "RQTSP", "d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(bank.cell(c.module, 1, c.slot, FieldQuestion), c.question);
        EXPECT_EQ(bank.cell(c.module, 1, c.slot, FieldOption1), c.option1);
        EXPECT_EQ(bank.cell(c.module, 1, c.slot, FieldAnswer), c.answer);
    }
}

// A module counts as a quiz module when isQuizModule accepts its tree key "m" plus its number.
// Such a module must fill levels 0 to 2 in slots 0 and 1, with every field from question to answer
// non-empty and an answer of one lowercase letter a to d. Level 3, slots 2 to 5 and all other
// modules must stay empty in every field.
TEST_F(FilledBank, everyQuizModuleHasTwoQuestionsAtEachLevelAndNothingElseIsSet) {
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        const bool quiz = isQuizModule("m" + std::to_string(module));
        for (int level = 0; level < QuestionBank::levelCount; ++level) {
            for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
                SCOPED_TRACE("module " + std::to_string(module) + " level " + std::to_string(level) +
                             " slot " + std::to_string(slot));
                const auto& row = bank.row(module, level, slot);
                const bool expected = quiz && level < 3 && slot < 2;
                for (int field = FieldQuestion; field <= FieldAnswer; ++field) {
                    EXPECT_EQ(row[static_cast<std::size_t>(field)].empty(), !expected) << "field " << field;
                }
                EXPECT_EQ(row[FieldUnused], "");
                if (expected) {
                    const std::set<std::string> letters{"a", "b", "c", "d"};
                    EXPECT_TRUE(letters.count(row[FieldAnswer]));
                }
            }
        }
    }
    EXPECT_EQ(bank.cell(10, 1, 0, FieldQuestion), ""); // the poster module asks nothing
}

TEST_F(FilledBank, noRowRepeatsAnother) {
    // Whole rows are compared, so rows that share a question but differ in options or answer count
    // as different. The loops cover modules 0 to 25, levels 0 to 2 and slots 0 and 1, and rows
    // with no question are skipped.
    std::set<QuestionRow> rows;
    for (int module = 0; module < 26; ++module) {
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                const auto& row = bank.row(module, level, slot);
                if (row[FieldQuestion].empty()) {
                    continue;
                }
                EXPECT_TRUE(rows.insert(row).second) << "repeated: " << row[FieldQuestion];
            }
        }
    }
}

// Picture questions keep the stored file name with its letter case, and each of these picture
// modules uses the plain letters A to D as its first and last option captions.
TEST_F(FilledBank, picturesAreNamedAsStoredLetterCaseIncluded) {
    EXPECT_EQ(bank.cell(12, 1, 1, FieldQuestion), "VSQn2.JPG");
    EXPECT_EQ(bank.cell(13, 1, 0, FieldQuestion), "Qn1.jpg");
    for (int module : {12, 13, 20, 21, 22}) {
        EXPECT_EQ(bank.cell(module, 1, 0, FieldOption1), "A");
        EXPECT_EQ(bank.cell(module, 1, 0, FieldOption4), "D");
    }
}

// A second fill must leave the same rows as one fill, so filling overwrites rather than adds. Each
// row number is turned back into its module, level and slot. For example row 180 gives module 180
// % 31 = 25, level (180 / 31) % 4 = 1 and slot 180 / 124 = 1.
TEST_F(FilledBank, fillingAgainSetsTheSameValues) {
    QuestionBank again;
    Module1::fillQuestionBank(again);
    Module1::fillQuestionBank(again);
    for (int row = 0; row < QuestionBank::rowCount; ++row) {
        const int module = row % 31, level = (row / 31) % 4, slot = row / 124;
        EXPECT_EQ(again.row(module, level, slot), bank.row(module, level, slot)) << "row " << row;
    }
}
