// Each question picture is drawn from data that also computes its answer; the bank's row of the picture
// holds the captions and the answer the data gives, and the data must pick one option.
#include "ContentTesting.h"
#include "ModuleCatalogue.h"
#include "OptionLetters.h"
#include "QuestionPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

void PrintTo(const QuestionPicture& picture, std::ostream* out) {
    *out << picture.fileName;
}

namespace {

class QuestionPictureKey : public testing::TestWithParam<QuestionPicture> {};

TEST_P(QuestionPictureKey, bankRowNamesThePictureAndHoldsItsCaptionsAndAnswer) {
    const QuestionPicture& picture = GetParam();
    const QuestionBank& bank = filledBank();
    const PictureKey key = pictureKey(picture);
    EXPECT_EQ(bank.cell(picture.module, picture.level, picture.slot, FieldQuestion), picture.fileName);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("option " + std::to_string(i + 1));
        EXPECT_EQ(bank.cell(picture.module, picture.level, picture.slot, FieldOption1 + i),
                  key.captions[static_cast<std::size_t>(i)]);
    }
    ASSERT_FALSE(key.answer.empty()) << "the data of " << picture.fileName << " picks no single option";
    EXPECT_EQ(bank.cell(picture.module, picture.level, picture.slot, FieldAnswer), key.answer);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, QuestionPictureKey, testing::ValuesIn(questionPictures()),
                         [](const testing::TestParamInfo<QuestionPicture>& info) {
                             std::string name = info.param.fileName;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// A picture the bank names but nobody draws would show nothing in the game.
TEST(QuestionPictureList, everyPictureTheBankNamesIsDrawnExactlyOnce) {
    const QuestionBank& bank = filledBank();
    std::multiset<std::string> drawn;
    for (const QuestionPicture& picture : questionPictures()) {
        drawn.insert(picture.fileName);
    }
    int named = 0;
    for (const std::int16_t module : pictureModules()) {
        for (int level = 0; level < QuestionBank::levelCount; ++level) {
            for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
                const std::string& name = bank.cell(module, level, slot, FieldQuestion);
                if (!name.empty()) {
                    ++named;
                    EXPECT_EQ(drawn.count(name), 1u) << name;
                }
            }
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(named), drawn.size());
}

// A table that files a picture under another level would send it to a row the game never asks.
TEST(QuestionPictureList, eachLevelsTableHoldsOnlyThatLevelsRows) {
    const struct {
        const char* level;
        int number;
        std::vector<QuestionPicture> pictures;
    } levels[] = {
        {"Simple", 0, simplePictures()}, {"Medium", 1, mediumPictures()}, {"Complex", 2, complexPictures()}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.level);
        EXPECT_FALSE(level.pictures.empty());
        for (const QuestionPicture& picture : level.pictures) {
            EXPECT_EQ(picture.level, level.number) << picture.fileName;
        }
    }
}

// How each option of a picture looks, as text: two options alike would both be right or confuse.
std::string looks(const Figure& f) {
    return std::to_string(f.sides) + (f.shaded ? " shaded" : " plain") + " arrow " +
           std::to_string(f.arrowDegrees) + " dots " + std::to_string(f.dots);
}
std::string looks(const LineDrawing& d) {
    std::vector<std::string> parts;
    auto point = [](GridPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    for (const Stroke& s : d.strokes) {
        const auto [from, to] = std::minmax(s.from, s.to);
        parts.push_back(point(from) + "-" + point(to));
    }
    for (const GridPoint& p : d.dots) {
        parts.push_back("dot " + point(p));
    }
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const std::string& part : parts) {
        text += part + ";";
    }
    return text;
}
template <typename T, typename F> std::vector<std::string> looksOf(const std::array<T, 4>& options, F look) {
    std::vector<std::string> result;
    std::transform(options.begin(), options.end(), std::back_inserter(result), look);
    return result;
}
std::vector<std::string> optionLooks(const ChartQuestion& q) {
    return looksOf(q.captions, [](const std::string& c) { return c; });
}
std::vector<std::string> optionLooks(const SeriesQuestion& q) {
    return looksOf(q.candidates, [](const Figure& f) { return looks(f); });
}
std::vector<std::string> optionLooks(const TransformQuestion& q) {
    return looksOf(q.candidates, [&](Transform t) { return looks(transformed(q.drawing, t)); });
}
std::vector<std::string> optionLooks(const OddTurnQuestion& q) {
    return looksOf(q.figures, [&](Transform t) { return looks(transformed(q.drawing, t)); });
}
std::vector<std::string> optionLooks(const OddFigureQuestion& q) {
    return looksOf(q.figures, [](const Figure& f) { return looks(f); });
}
std::vector<std::string> optionLooks(const DifferentFigureQuestion& q) {
    return looksOf(q.figures, [](const Figure& f) { return looks(f); });
}
std::vector<std::string> optionLooks(const AnalogyQuestion& q) {
    return looksOf(q.options, [](const std::string& o) { return o; });
}
std::vector<std::string> optionLooks(const FillQuestion& q) {
    return looksOf(q.options, [](const VerbChoice& o) { return o.word; });
}
std::vector<std::string> optionLooks(const ErrorQuestion& q) {
    return looksOf(q.parts, [](const SentencePart& p) { return p.text; });
}
std::vector<std::string> optionLooks(const JumbledQuestion& q) {
    std::vector<std::string> all = looksOf(q.captions, [](const std::string& c) { return c; });
    all.insert(all.end(), q.parts.begin(), q.parts.end()); // the lettered parts, too
    return all;
}

// The module's hint: only the opening part starts with a capital letter and only the closing part ends
// with the full stop, so a candidate can keep the orders that start and end with them.
TEST(JumbledSentences, onlyTheOpeningPartHasACapitalAndOnlyTheClosingPartTheFullStop) {
    int sentences = 0;
    for (const QuestionPicture& picture : questionPictures()) {
        const auto* jumbled = std::get_if<JumbledQuestion>(&picture.data);
        if (jumbled == nullptr) {
            continue;
        }
        SCOPED_TRACE(picture.fileName);
        ++sentences;
        const std::string order = sentenceOrder(*jumbled);
        ASSERT_FALSE(order.empty());
        for (std::size_t i = 0; i < jumbled->parts.size(); ++i) {
            const std::string& part = jumbled->parts[i];
            const char letter = partLetter(static_cast<int>(i));
            EXPECT_EQ(std::isupper(static_cast<unsigned char>(part.front())) != 0, letter == order.front())
                << part;
            EXPECT_EQ(part.back() == '.', letter == order.back()) << part;
        }
    }
    EXPECT_EQ(sentences, 6);
}

// With five parts there are orders enough for every option to open with the opening part and close with the
// closing one, so the capital and the full stop decide nothing on their own.
TEST(JumbledSentences, everyOptionOfAFivePartSentenceOpensAndClosesRight) {
    int sentences = 0;
    for (const QuestionPicture& picture : questionPictures()) {
        const auto* jumbled = std::get_if<JumbledQuestion>(&picture.data);
        if (jumbled == nullptr || jumbled->parts.size() != 5) {
            continue;
        }
        SCOPED_TRACE(picture.fileName);
        ++sentences;
        const std::string order = sentenceOrder(*jumbled);
        for (const std::string& caption : jumbled->captions) {
            EXPECT_EQ(caption.front(), order.front()) << caption;
            EXPECT_EQ(caption.back(), order.back()) << caption;
        }
    }
    EXPECT_EQ(sentences, 4);
}

// An odd-figure question has one rule: no other feature (odd or even dots or sides, shading, dots fewer
// than sides) singles out a figure other than the key.
TEST(OddFigures, noSecondFeatureSinglesOutAnotherFigure) {
    const std::vector<std::function<int(const Figure&)>> features{
        [](const Figure& f) { return f.dots % 2; },
        [](const Figure& f) { return f.sides % 2; },
        [](const Figure& f) { return f.shaded ? 1 : 0; },
        [](const Figure& f) { return f.dots < f.sides ? 1 : 0; },
        [](const Figure& f) { return f.dots > f.sides ? 1 : 0; },
    };
    for (const QuestionPicture& picture : questionPictures()) {
        const auto* odd = std::get_if<OddFigureQuestion>(&picture.data);
        if (odd == nullptr) {
            continue;
        }
        SCOPED_TRACE(picture.fileName);
        const int key = answerIndex(*odd);
        for (std::size_t f = 0; f < features.size(); ++f) {
            std::array<int, 4> values{};
            std::transform(odd->figures.begin(), odd->figures.end(), values.begin(), features[f]);
            for (int i = 0; i < 4; ++i) {
                const auto same =
                    std::count(values.begin(), values.end(), values[static_cast<std::size_t>(i)]);
                EXPECT_FALSE(same == 1 && i != key) << "feature " << f << " singles out figure " << i;
            }
        }
    }
}

TEST_P(QuestionPictureKey, noTwoOptionsOfThePictureLookAlike) {
    const std::vector<std::string> options =
        std::visit([](const auto& data) { return optionLooks(data); }, GetParam().data);
    const std::set<std::string> distinct(options.begin(), options.end());
    EXPECT_EQ(distinct.size(), options.size());
}

} // namespace
