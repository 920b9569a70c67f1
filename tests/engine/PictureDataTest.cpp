// The rules that turn a question picture's data into its answer: they must find the one right
// option, and find none when the data would make two options right or none.
#include "ChartQuestion.h"
#include "FigureQuestion.h"
#include "WordQuestion.h"

#include <gtest/gtest.h>

namespace {

// Builds a chart with one "year" label per value that compares label 0 with label 1; tests change
// labels, from and to when they need others.
ChartQuestion chart(ChartQuestion::Ask ask, std::vector<int> values) {
    ChartQuestion c;
    c.labels.assign(values.size(), "year");
    c.values = std::move(values);
    c.ask = ask;
    c.from = 0;
    c.to = 1;
    return c;
}

TEST(ChartAnswer, percentChangeIsWrittenAsTheOptionsWriteIt) {
    const struct {
        int before, after;
        std::optional<std::string> expected;
    } cases[] = {
        {75, 60, "-20"},       {40, 50, "25"}, {40, 45, "12.5"},       {80, 70, "-12.5"},
        {400, 401, "0.25"},    {50, 50, "0"},  {30, 40, std::nullopt}, // 33.33...
        {0, 40, std::nullopt},
    };
    // The change is (after − before) / before × 100: 75 to 60 is −15 / 75 = −20, 40 to 45 is 12.5;
    // a change that never ends, as 30 to 40, or a start of 0 gives no answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        EXPECT_EQ(chartAnswer(chart(ChartQuestion::Ask::PercentChange, {c.before, c.after})), c.expected);
    }
}

TEST(ChartAnswer, rangeIsHighestMinusLowestWhereverTheyStand) {
    // 59 − 35 = 24, though the highest is last and the lowest second.
    EXPECT_EQ(chartAnswer(chart(ChartQuestion::Ask::HighestMinusLowest, {41, 35, 52, 47, 59})), "24");
    EXPECT_EQ(chartAnswer(chart(ChartQuestion::Ask::HighestMinusLowest, {9, 1})), "8");
}

TEST(ChartAnswer, optionMustBeUniqueAndPresent) {
    ChartQuestion c = chart(ChartQuestion::Ask::HighestMinusLowest, {10, 34});
    c.captions = {"24", "20", "24", "30"};
    // The right value, 34 − 10 = 24, written twice or not at all gives -1; only a single matching
    // caption gives its index.
    EXPECT_EQ(answerIndex(c), -1);
    c.captions = {"21", "20", "22", "30"};
    EXPECT_EQ(answerIndex(c), -1);
    c.captions = {"21", "20", "22", "24"};
    EXPECT_EQ(answerIndex(c), 3);
}

TEST(ChartAnswer, differenceSumAndShareReadTheNamedLabels) {
    ChartQuestion c = chart(ChartQuestion::Ask::Difference, {185, 120, 140, 55});
    c.from = 0;
    c.to = 2;
    // The difference is |185 − 140| = 45 in either order, and the sum is 325.
    EXPECT_EQ(chartAnswer(c), "45");
    std::swap(c.from, c.to);
    EXPECT_EQ(chartAnswer(c), "45"); // whichever is larger
    c.ask = ChartQuestion::Ask::Sum;
    EXPECT_EQ(chartAnswer(c), "325");
    c.ask = ChartQuestion::Ask::ShareOfTotal;
    c.from = 3;
    // ShareOfTotal gives the from label's value as a percentage of all values: 55 of 500 is 11, 25
    // of 200 is 12.5, and 1 of 3 never ends, so gives none.
    EXPECT_EQ(chartAnswer(c), "11"); // 55 of 500
    c.values = {25, 60, 35, 50, 30};
    c.labels.assign(5, "department");
    c.from = 0;
    EXPECT_EQ(chartAnswer(c), "12.5");
    c.values = {1, 2};
    c.labels.assign(2, "department");
    EXPECT_EQ(chartAnswer(c), std::nullopt); // 33.33...
}

TEST(ChartAnswer, aTablesQuestionReadsTheTotalsOfItsRows) {
    ChartQuestion c;
    c.labels = {"2022", "2023"};
    c.rows = {{"Tea", {120, 104}}, {"Coffee", {80, 86}}};
    c.measure = "sales";
    c.ask = ChartQuestion::Ask::PercentChange;
    c.from = 0;
    c.to = 1;
    // Each label's value is the total of its column over the rows: 120 + 80 = 200 and 104 + 86 =
    // 190, a change of −10 / 200 = −5.
    EXPECT_EQ(readValues(c), (std::vector<int>{200, 190}));
    EXPECT_EQ(chartAnswer(c), "-5");
    EXPECT_EQ(questionText(c), "What was the percentage change in the combined sales of Tea and Coffee from "
                               "2022 to 2023?");
    c.rows[1].values.pop_back(); // a row without a value for every label gives no answer
    EXPECT_EQ(chartAnswer(c), std::nullopt);
}

TEST(ChartAnswer, questionNamesTheUnitOnlyWhenThereIsOne) {
    ChartQuestion c = chart(ChartQuestion::Ask::Sum, {110, 70});
    c.labels = {"Science", "Commerce"};
    c.measure = "number of students";
    // With no unit the question ends after the labels; with one it ends "(in mm)".
    EXPECT_EQ(questionText(c), "What is the total number of students in Science and Commerce together?");
    c.ask = ChartQuestion::Ask::Difference;
    c.measure = "rainfall";
    c.unit = "mm";
    EXPECT_EQ(questionText(c),
              "What is the difference between the rainfall in Science and in Commerce (in mm)?");
}

TEST(ChartAnswer, questionNamesTheYearsItCompares) {
    ChartQuestion c = chart(ChartQuestion::Ask::PercentChange, {75, 60});
    c.labels = {"2021", "2022"};
    c.measure = "profit";
    EXPECT_EQ(questionText(c), "What was the percentage change in profit from 2021 to 2022?");
}

TEST(SeriesAnswer, nextFigureFollowsEveryStepOfTheRule) {
    const SeriesRule rule{1, 90, -1, true};
    // Each field of the figure moves by the rule's matching value: 3 + 1 = 4, 270 + 90 wraps round
    // to 0, 2 − 1 = 1, and the shading flips; an arrow of -1 stays -1 whatever the turn.
    EXPECT_EQ(nextInSeries(Figure{3, false, 270, 2}, rule), (Figure{4, true, 0, 1}));
    EXPECT_EQ(nextInSeries(Figure{0, false, -1, 0}, SeriesRule{0, 45, 0, false}), (Figure{0, false, -1, 0}));
}

TEST(SeriesAnswer, aBrokenSeriesOrTwoFittingCandidatesGiveNoAnswer) {
    SeriesQuestion q;
    q.rule = {0, 45, 1, false};
    q.series = {{0, false, 0, 1}, {0, false, 45, 2}, {0, false, 45, 3}};
    q.candidates = {Figure{0, false, 90, 4}, Figure{}, Figure{}, Figure{0, false, 135, 4}};
    // The arrow should go 0, 45, 90, so a third figure at 45 breaks the series and gives no
    // answer.
    EXPECT_FALSE(followsRule(q));
    EXPECT_EQ(answerIndex(q), -1);
    q.series[2] = {0, false, 90, 3};
    EXPECT_TRUE(followsRule(q));
    EXPECT_EQ(answerIndex(q), 3);
    // With the series mended, candidate 3 at 135 with four dots fits; once candidate 0 fits too,
    // there are two and no answer.
    q.candidates[0] = Figure{0, false, 135, 4};
    EXPECT_EQ(answerIndex(q), -1);
}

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

TEST(MirrorAnswer, aCandidateThatLooksLikeTheMirrorImageTooMakesItAmbiguous) {
    TransformQuestion q;
    q.drawing = {{{{0, -2}, {0, 2}}, {{0, -2}, {2, -2}}}, {}}; // a post with a bar to its right
    q.candidates = {Transform::MirrorLeftRight, Transform::Rotate180, Transform::MirrorUpDown,
                    Transform::Rotate90};
    // Mirrored left to right, the post and bar show as only MirrorLeftRight draws them, so
    // candidate 0 is the answer.
    EXPECT_EQ(answerIndex(q), 0);
    q.drawing = {{{{-2, 0}, {2, 0}}}, {}}; // a level bar looks the same in every mirror
    // A level bar is unchanged by MirrorLeftRight, Rotate180 and MirrorUpDown, so three candidates
    // draw the same and none can be chosen.
    EXPECT_EQ(answerIndex(q), -1);
}

TEST(OddFigureAnswer, theOneFigureWhoseDotsDoNotMatchItsSides) {
    OddFigureQuestion q{
        {Figure{3, false, -1, 3}, Figure{4, true, -1, 5}, Figure{5, false, -1, 5}, Figure{6, true, -1, 6}}};
    // Figure 1, with 4 sides and 5 dots, is the only mismatch; with figure 2 at 5 sides and 4 dots
    // there are two, and with all matching there is none.
    EXPECT_EQ(answerIndex(q), 1);
    q.figures[2].dots = 4;
    EXPECT_EQ(answerIndex(q), -1);
    q.figures = {Figure{3, false, -1, 3}, Figure{4, false, -1, 4}, Figure{5, false, -1, 5},
                 Figure{6, false, -1, 6}};
    EXPECT_EQ(answerIndex(q), -1);
}

TEST(MirrorAnswer, diagonalMirrorsSwapTheAxes) {
    EXPECT_TRUE(sameDrawing(transformed(LineDrawing{{}, {{1, 2}}}, Transform::MirrorDiagonal),
                            LineDrawing{{}, {{2, 1}}}));
    // MirrorDiagonal swaps x and y; MirrorAntiDiagonal swaps and negates both, (1, 2) to (−2, −1).
    EXPECT_TRUE(sameDrawing(transformed(LineDrawing{{}, {{1, 2}}}, Transform::MirrorAntiDiagonal),
                            LineDrawing{{}, {{-2, -1}}}));
}

// A hook: a bar with a post down from its right end and a foot back to the left.
const LineDrawing hook{{{{-2, -2}, {2, -2}}, {{2, -2}, {2, 2}}, {{2, 2}, {0, 2}}}, {{-1, 1}}};

TEST(TransformAnswer, theCandidateThatShowsWhatTheQuestionAsks) {
    TransformQuestion q{hook,
                        Transform::Rotate90,
                        {Transform::Rotate270, Transform::Rotate90, Transform::MirrorDiagonal,
                         Transform::MirrorAntiDiagonal}};
    EXPECT_EQ(answerIndex(q), 1);
    q.asked = Transform::Identity;
    EXPECT_EQ(answerIndex(q), -1); // no candidate leaves the hook as it is
    q.candidates[3] = Transform::Identity;
    EXPECT_EQ(answerIndex(q), 3);
    q.asked = Transform::MirrorDiagonal;
    // Each asked transform picks the candidate that draws the hook the same way, here position 2.
    EXPECT_EQ(answerIndex(q), 2);
}

TEST(TransformAnswer, turningIsNotMirroring) {
    // The hook has no mirror line, so any turn of it passes while its mirror images are no turn of
    // it.
    EXPECT_TRUE(sameUpToTurning(hook, transformed(hook, Transform::Rotate270)));
    EXPECT_TRUE(
        sameUpToTurning(transformed(hook, Transform::Rotate90), transformed(hook, Transform::Rotate180)));
    EXPECT_FALSE(sameUpToTurning(hook, transformed(hook, Transform::MirrorLeftRight)));
    EXPECT_FALSE(sameUpToTurning(transformed(hook, Transform::Rotate90),
                                 transformed(hook, Transform::MirrorDiagonal)));
}

TEST(OddTurnAnswer, theOneFigureNoTurnMakesOfTheOthers) {
    OddTurnQuestion q{
        hook, {Transform::Rotate90, Transform::Rotate180, Transform::MirrorUpDown, Transform::Identity}};
    // The hook turned 90, 180 or left alone are turns of one another; MirrorUpDown is the only
    // mirror image, at index 2.
    EXPECT_EQ(answerIndex(q), 2);
    q.figures[0] = Transform::MirrorLeftRight; // two mirror images: they turn into each other
    EXPECT_EQ(answerIndex(q), -1);
    // A drawing with a mirror line of its own: its mirror image is only the drawing turned.
    const LineDrawing bar{{{{-2, 0}, {2, 0}}, {{0, 0}, {0, 2}}}, {}};
    q = {bar, {Transform::Rotate90, Transform::Rotate180, Transform::MirrorUpDown, Transform::Identity}};
    EXPECT_EQ(answerIndex(q), -1);
}

TEST(DifferentFigureAnswer, theFigureThatAloneDiffersInOneFeature) {
    DifferentFigureQuestion q{
        {Figure{4, false, -1, 2}, Figure{4, true, -1, 3}, Figure{4, true, -1, 2}, Figure{5, false, -1, 3}}};
    EXPECT_EQ(answerIndex(q), 3); // the only pentagon; shading and dots split two and two
    q.figures[1].shaded = false;
    EXPECT_EQ(answerIndex(q), -1); // now the one shaded square stands out as well
    q.figures[1].shaded = true;
    q.figures[1].dots = 2;
    EXPECT_EQ(answerIndex(q), 3); // the same figure standing out twice is still one answer
    q.figures = {Figure{4, false, -1, 2}, Figure{4, false, -1, 2}, Figure{4, false, 90, 2},
                 Figure{4, false, -1, 2}};
    // Only figure 2 has an arrow.
    EXPECT_EQ(answerIndex(q), 2);
    q.figures[2].arrowDegrees = -1;
    EXPECT_EQ(answerIndex(q), -1); // four alike
}

TEST(AnalogyAnswer, theOptionWithTheSameRelationAsTheGivenPair) {
    AnalogyQuestion q{"Bird",
                      "Nest",
                      "Bee",
                      {"Honey", "Flower", "Sting", "Hive"},
                      {{"Bird", "Nest", "lives in"}, {"Bee", "Hive", "lives in"}, {"Bee", "Honey", "makes"}}};
    // Bird lives in Nest, so the answer is what Bee lives in: Hive, index 3, while Honey has
    // another relation; adding Bee lives in Flower makes two and no answer.
    EXPECT_EQ(answerIndex(q), 3);
    q.links.push_back({"Bee", "Flower", "lives in"});
    EXPECT_EQ(answerIndex(q), -1);
    q.links = {{"Bee", "Hive", "lives in"}};
    EXPECT_EQ(answerIndex(q), -1); // the given pair has no known relation
}

TEST(FillAnswer, theHelpingVerbBeforeTheBlankDecidesTheForm) {
    // A helping verb gives the form that must follow it, and any other word gives none; lastWord
    // ignores trailing spaces.
    EXPECT_EQ(formAfter("will"), VerbForm::Base);
    EXPECT_EQ(formAfter("had"), VerbForm::PastParticiple);
    EXPECT_EQ(formAfter("were"), VerbForm::Ing);
    EXPECT_EQ(formAfter("children"), std::nullopt);
    EXPECT_EQ(lastWord("the children had "), "had");
    EXPECT_EQ(lastWord("will"), "will");
    FillQuestion q{"They have",
                   "the letter.",
                   {VerbChoice{"write", VerbForm::Base}, VerbChoice{"written", VerbForm::PastParticiple},
                    VerbChoice{"wrote", VerbForm::Past}, VerbChoice{"writing", VerbForm::Ing}}};
    // After "have" the past participle follows, "written" at index 1; a second past participle
    // gives two and no answer.
    EXPECT_EQ(answerIndex(q), 1);
    q.options[3].form = VerbForm::PastParticiple;
    EXPECT_EQ(answerIndex(q), -1);
}

// The helper may stand apart from the blank; an earlier helper of another clause does not count.
TEST(FillAnswer, theLastHelpingVerbBeforeTheBlankDecides) {
    // The last helping verb counts even with words after it, and no helper gives an empty string.
    EXPECT_EQ(lastHelper("Scarcely had the match"), "had");
    EXPECT_EQ(lastHelper("The teacher, who was kind, would surely have"), "have");
    EXPECT_EQ(lastHelper("The children  "), "");
    FillQuestion q{"The boy who was late had already",
                   "the bus.",
                   {VerbChoice{"missing", VerbForm::Ing}, VerbChoice{"missed", VerbForm::PastParticiple},
                    VerbChoice{"miss", VerbForm::Base}, VerbChoice{"misses", VerbForm::ThirdPerson}}};
    // "had" is the last helper, so the past participle "missed" wins although "was" comes earlier.
    EXPECT_EQ(answerIndex(q), 1);
    q.before = "The boy";
    EXPECT_EQ(answerIndex(q), -1); // nothing decides the form
}

TEST(ErrorAnswer, theMainVerbThatDisagreesWithTheSubject) {
    ErrorQuestion q{{SentencePart{"The list of items", Number::Singular}, SentencePart{"that you ordered"},
                     SentencePart{"from the shop"},
                     SentencePart{"are on the table.", Number::None, Number::Plural}}};
    // The subject part is singular and the last part's verb plural, so part 3 holds the error; a
    // singular verb leaves none.
    EXPECT_EQ(answerIndex(q), 3);
    q.parts[3].verb = Number::Singular;
    EXPECT_EQ(answerIndex(q), -1); // no error at all
}

TEST(JumbledAnswer, theOneOrderThatRebuildsTheSentence) {
    JumbledQuestion q{
        "one two three four", {"three", "four", "two", "one"}, {"PQRS", "SRPQ", "RSPQ", "SQPR"}};
    // The pieces are lettered P, Q, R, S in order, and "one two three four" reads S R P Q, the
    // second option; a sentence the pieces cannot build gives "" and -1, and four equal pieces fit
    // every order.
    EXPECT_EQ(sentenceOrder(q), "SRPQ");
    EXPECT_EQ(answerIndex(q), 1);
    q.sentence = "one two three five";
    EXPECT_EQ(sentenceOrder(q), "");
    EXPECT_EQ(answerIndex(q), -1);
    q = {"go go go go", {"go", "go", "go", "go"}, {"PQRS", "SRPQ", "RSPQ", "SQPR"}};
    EXPECT_EQ(sentenceOrder(q), ""); // every order rebuilds it: no single answer
}

} // namespace
