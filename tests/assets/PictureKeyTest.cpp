// Each question picture is drawn from data that also computes its answer; the answer and the
// option captions the data gives must be the ones the question bank holds for that picture.
#include "Module1.h"
#include "OptionLetters.h"
#include "QuestionPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

// Lets googletest show a failing parameter by its file name, which also appears in the failure
// message.
void PrintTo(const QuestionPicture& picture, std::ostream* out) {
    *out << picture.fileName;
}

namespace {

const QuestionBank& filledBank() {
    static QuestionBank bank;
    // The comma expression fills the bank on the first call only, under the guarantee of one-time
    // static initialisation; later calls return the same filled bank.
    static const bool filled = (Module1::fillQuestionBank(bank), true);
    (void)filled;
    return bank;
}

class QuestionPictureKey : public testing::TestWithParam<QuestionPicture> {};

TEST_P(QuestionPictureKey, bankRowNamesThePictureAndHoldsItsCaptionsAndAnswer) {
    const QuestionPicture& picture = GetParam();
    const QuestionBank& bank = filledBank();
    const PictureKey key = pictureKey(picture);
    EXPECT_EQ(bank.cell(picture.module, picture.level, picture.slot, FieldQuestion), picture.fileName);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("option " + std::to_string(i + 1));
        // Relies on the four option fields following FieldOption1 in order.
        EXPECT_EQ(bank.cell(picture.module, picture.level, picture.slot, FieldOption1 + i),
                  key.captions[static_cast<std::size_t>(i)]);
    }
    // An empty answer means the data picks no single option; the assertion ends the test here so
    // the answer cell is not compared with it.
    ASSERT_FALSE(key.answer.empty()) << "the data of " << picture.fileName << " picks no single option";
    EXPECT_EQ(bank.cell(picture.module, picture.level, picture.slot, FieldAnswer), key.answer);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, QuestionPictureKey, testing::ValuesIn(questionPictures()),
                         [](const testing::TestParamInfo<QuestionPicture>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "DIQn1.jpg" becomes "DIQn1_jpg".
                             std::string name = info.param.fileName;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// A picture the bank names but nobody draws would show nothing in the game.
TEST(QuestionPictureList, everyPictureTheBankNamesIsDrawnExactlyOnce) {
    const QuestionBank& bank = filledBank();
    // Only these modules' question cells are read as picture names.
    const std::set<int> pictureModules{11, 12, 13, 20, 21, 22, 25};
    std::multiset<std::string> drawn;
    for (const QuestionPicture& picture : questionPictures()) {
        drawn.insert(picture.fileName);
    }
    int named = 0;
    for (int module : pictureModules) {
        for (int level = 0; level < QuestionBank::levelCount; ++level) {
            for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
                const std::string& name = bank.cell(module, level, slot, FieldQuestion);
                if (!name.empty()) {
                    ++named;
                    // A count of 0 is a picture nobody draws; a count of 2 is a picture drawn
                    // twice.
                    EXPECT_EQ(drawn.count(name), 1u) << name;
                }
            }
        }
    }
    // With the per-name counts, equal totals also rule out a drawn picture that no cell of these
    // modules names.
    EXPECT_EQ(static_cast<std::size_t>(named), drawn.size());
}

} // namespace
