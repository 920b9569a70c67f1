// The rules that turn a question picture's data into its answer: they must find the one right
// option, and find none when the data would make two options right or none.
#include "ChartQuestion.h"
#include "FigureQuestion.h"
#include "WordQuestion.h"

#include <gtest/gtest.h>

namespace {

// Builds a question whose every label is the same placeholder and which compares the first value
// with the second (from 0, to 1), so each test sets only the ask and the figures.
ChartQuestion chart(ChartQuestion::Ask ask, std::vector<int> values) {
    ChartQuestion c;
    c.labels.assign(values.size(), "year");
    c.values = std::move(values);
    c.ask = ask;
    c.from = 0;
    c.to = 1;
    return c;
}

// Each case is traced as (after minus before) over before, in percent: 75 to 60 is -15/75, so
// "-20"; 40 to 45 gives "12.5"; 400 to 401 gives "0.25".
TEST(ChartAnswer, percentChangeIsWrittenAsTheOptionsWriteIt) {
    const struct {
        int before, after;
        // Nothing is expected where no exact answer can be written: 30 to 40 gives a fraction that
        // never ends, and a start of 0 leaves nothing to divide by.
        std::optional<std::string> expected;
    } cases[] = {
        {75, 60, "-20"},       {40, 50, "25"}, {40, 45, "12.5"},       {80, 70, "-12.5"},
        {400, 401, "0.25"},    {50, 50, "0"},  {30, 40, std::nullopt}, // 33.33...
        {0, 40, std::nullopt},
    };
    // SCOPED_TRACE names the failing pair in the test's output, since all cases share one loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        EXPECT_EQ(chartAnswer(chart(ChartQuestion::Ask::PercentChange, {c.before, c.after})), c.expected);
    }
}

// 59 minus 35 is 24, and in the second call the higher figure comes first, so the order of the
// figures must not matter.
TEST(ChartAnswer, rangeIsHighestMinusLowestWhereverTheyStand) {
    EXPECT_EQ(chartAnswer(chart(ChartQuestion::Ask::HighestMinusLowest, {41, 35, 52, 47, 59})), "24");
    EXPECT_EQ(chartAnswer(chart(ChartQuestion::Ask::HighestMinusLowest, {9, 1})), "8");
}

// The answer is 34 - 10 = 24: written twice among the captions or not at all, it gives -1, and
// only a single "24" gives its index.
TEST(ChartAnswer, optionMustBeUniqueAndPresent) {
    ChartQuestion c = chart(ChartQuestion::Ask::HighestMinusLowest, {10, 34});
    c.captions = {"24", "20", "24", "30"};
    EXPECT_EQ(answerIndex(c), -1);
    c.captions = {"21", "20", "22", "30"};
    EXPECT_EQ(answerIndex(c), -1);
    c.captions = {"21", "20", "22", "24"};
    EXPECT_EQ(answerIndex(c), 3);
}

TEST(ChartAnswer, questionNamesTheYearsItCompares) {
    ChartQuestion c = chart(ChartQuestion::Ask::PercentChange, {75, 60});
    c.labels = {"2021", "2022"};
    c.measure = "profit";
    EXPECT_EQ(questionText(c), "What was the percentage change in profit from 2021 to 2022?");
}

// Each field moves by the rule: 3 gains 1 to make 4, the flag flips, 270 plus 90 wraps round to 0,
// and 2 loses 1 to make 1. A -1 stays -1 under a turn of 45.
TEST(SeriesAnswer, nextFigureFollowsEveryStepOfTheRule) {
    const SeriesRule rule{1, 90, -1, true};
    EXPECT_EQ(nextInSeries(Figure{3, false, 270, 2}, rule), (Figure{4, true, 0, 1}));
    EXPECT_EQ(nextInSeries(Figure{0, false, -1, 0}, SeriesRule{0, 45, 0, false}), (Figure{0, false, -1, 0}));
}

// The third figure repeats 45 where the rule asks for 90, so the series is broken. Mended to 0,
// 45, 90, its next figure is 135 with 4, which only the last candidate matches until the first
// candidate is made the same.
TEST(SeriesAnswer, aBrokenSeriesOrTwoFittingCandidatesGiveNoAnswer) {
    SeriesQuestion q;
    q.rule = {0, 45, 1, false};
    q.series = {{0, false, 0, 1}, {0, false, 45, 2}, {0, false, 45, 3}};
    q.candidates = {Figure{0, false, 90, 4}, Figure{}, Figure{}, Figure{0, false, 135, 4}};
    EXPECT_FALSE(followsRule(q));
    EXPECT_EQ(answerIndex(q), -1);
    q.series[2] = {0, false, 90, 3};
    EXPECT_TRUE(followsRule(q));
    EXPECT_EQ(answerIndex(q), 3);
    q.candidates[0] = Figure{0, false, 135, 4};
    EXPECT_EQ(answerIndex(q), -1);
}

// Left-right negates x, up-down negates y and a half turn negates both. The first expected segment
// lists its ends the other way round from a plain negation, so the comparison does not hang on
// that order.
TEST(MirrorAnswer, transformsMoveEveryPointAsTheirNamesSay) {
    const LineDrawing d{{{{1, 2}, {3, 2}}}, {{1, -1}}};
    EXPECT_TRUE(sameDrawing(transformed(d, Transform::MirrorLeftRight),
                            LineDrawing{{{{-3, 2}, {-1, 2}}}, {{-1, -1}}}));
    EXPECT_TRUE(
        sameDrawing(transformed(d, Transform::MirrorUpDown), LineDrawing{{{{1, -2}, {3, -2}}}, {{1, 1}}}));
    EXPECT_TRUE(
        sameDrawing(transformed(d, Transform::Rotate180), LineDrawing{{{{-1, -2}, {-3, -2}}}, {{-1, 1}}}));
    // Clockwise on screen, where y grows downwards: right becomes down.
    EXPECT_TRUE(
        sameDrawing(transformed(LineDrawing{{}, {{1, 0}}}, Transform::Rotate90), LineDrawing{{}, {{0, 1}}}));
    EXPECT_TRUE(sameDrawing(transformed(LineDrawing{{}, {{1, 0}}}, Transform::Rotate270),
                            LineDrawing{{}, {{0, -1}}}));
}

// The post with its bar fits only the left-right mirror among the candidates. A level bar centred
// on the origin comes out the same under the mirrors and the half turn, so more than one candidate
// fits.
TEST(MirrorAnswer, aCandidateThatLooksLikeTheMirrorImageTooMakesItAmbiguous) {
    MirrorQuestion q;
    q.drawing = {{{{0, -2}, {0, 2}}, {{0, -2}, {2, -2}}}, {}}; // a post with a bar to its right
    q.candidates = {Transform::MirrorLeftRight, Transform::Rotate180, Transform::MirrorUpDown,
                    Transform::Rotate90};
    EXPECT_EQ(answerIndex(q), 0);
    q.drawing = {{{{-2, 0}, {2, 0}}}, {}}; // a level bar looks the same in every mirror
    EXPECT_EQ(answerIndex(q), -1);
}

// Only the second figure has 5 dots against a 4. Giving the third figure a mismatch too leaves no
// single odd one, and a set where all match has none.
TEST(OddFigureAnswer, theOneFigureWhoseDotsDoNotMatchItsSides) {
    OddFigureQuestion q{
        {Figure{3, false, -1, 3}, Figure{4, true, -1, 5}, Figure{5, false, -1, 5}, Figure{6, true, -1, 6}}};
    EXPECT_EQ(answerIndex(q), 1);
    q.figures[2].dots = 4;
    EXPECT_EQ(answerIndex(q), -1);
    q.figures = {Figure{3, false, -1, 3}, Figure{4, false, -1, 4}, Figure{5, false, -1, 5},
                 Figure{6, false, -1, 6}};
    EXPECT_EQ(answerIndex(q), -1);
}

// Bird to Nest is "lives in", and only Hive is linked to Bee that way. A second "lives in" link
// makes two options fit, and dropping the given pair's link leaves no relation to match.
TEST(AnalogyAnswer, theOptionWithTheSameRelationAsTheGivenPair) {
    AnalogyQuestion q{"Bird",
                      "Nest",
                      "Bee",
                      {"Honey", "Flower", "Sting", "Hive"},
                      {{"Bird", "Nest", "lives in"}, {"Bee", "Hive", "lives in"}, {"Bee", "Honey", "makes"}}};
    EXPECT_EQ(answerIndex(q), 3);
    q.links.push_back({"Bee", "Flower", "lives in"});
    EXPECT_EQ(answerIndex(q), -1);
    q.links = {{"Bee", "Hive", "lives in"}};
    EXPECT_EQ(answerIndex(q), -1); // the given pair has no known relation
}

// lastWord drops the trailing space before taking the word. After "have" only the past participle
// fits, until a second option is marked with that form too.
TEST(FillAnswer, theHelpingVerbBeforeTheBlankDecidesTheForm) {
    EXPECT_EQ(formAfter("will"), VerbForm::Base);
    EXPECT_EQ(formAfter("had"), VerbForm::PastParticiple);
    EXPECT_EQ(formAfter("were"), VerbForm::Ing);
    EXPECT_EQ(lastWord("the children had "), "had");
    EXPECT_EQ(lastWord("will"), "will");
    FillQuestion q{"They have",
                   "the letter.",
                   {VerbChoice{"write", VerbForm::Base}, VerbChoice{"written", VerbForm::PastParticiple},
                    VerbChoice{"wrote", VerbForm::Past}, VerbChoice{"writing", VerbForm::Ing}}};
    EXPECT_EQ(answerIndex(q), 1);
    q.options[3].form = VerbForm::PastParticiple;
    EXPECT_EQ(answerIndex(q), -1);
}

// The singular subject disagrees with the plural verb of the fourth part. Once that verb is made
// singular, no part disagrees.
TEST(ErrorAnswer, theMainVerbThatDisagreesWithTheSubject) {
    ErrorQuestion q{{SentencePart{"The list of items", Number::Singular}, SentencePart{"that you ordered"},
                     SentencePart{"from the shop"},
                     SentencePart{"are on the table.", Number::None, Number::Plural}}};
    EXPECT_EQ(answerIndex(q), 3);
    q.parts[3].verb = Number::Singular;
    EXPECT_EQ(answerIndex(q), -1); // no error at all
}

// With A to D as three, four, two, one, the order DCAB rebuilds the sentence. A word the pieces
// lack leaves no order, and identical pieces let every order fit, so both give an empty order.
TEST(JumbledAnswer, theOneOrderThatRebuildsTheSentence) {
    JumbledQuestion q{
        "one two three four", {"three", "four", "two", "one"}, {"ABCD", "DCAB", "CDAB", "DBAC"}};
    EXPECT_EQ(sentenceOrder(q), "DCAB");
    EXPECT_EQ(answerIndex(q), 1);
    q.sentence = "one two three five";
    EXPECT_EQ(sentenceOrder(q), "");
    EXPECT_EQ(answerIndex(q), -1);
    q = {"go go go go", {"go", "go", "go", "go"}, {"ABCD", "DCAB", "CDAB", "DBAC"}};
    EXPECT_EQ(sentenceOrder(q), ""); // every order rebuilds it: no single answer
}

} // namespace
