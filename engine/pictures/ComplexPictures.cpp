// Where each key stands was decided by a fixed shuffle, not by hand: see shuffledKeys in
// tests/engine/ContentKeysTest.cpp, which holds every key letter of the level to it.
// The picture questions of the Complex level: percentages from several readings, two features
// that change at once, figures turned or mirrored, rarer words and trickier grammar.
#include "QuestionPicture.h"

namespace {

// The level number that each picture in this file carries in its third field; the Medium pictures
// use 1.
constexpr int complex = 2;

// ShareOfTotal reads only `from`, so `to` stays 0. The five values total 60 + 25 + 35 + 50 + 30 =
// 200, and label 1 is HR with 25, so 25/200*100 = 12.5, which is the second caption. The other
// captions are also multiples of 2.5 written with one decimal.
QuestionPicture departmentShare() {
    ChartQuestion chart;
    chart.style = ChartQuestion::Style::Bars;
    chart.title = "Employees of a company by department";
    chart.measure = "number of employees";
    chart.unit = "employees";
    chart.labels = {"Sales", "HR", "Finance", "IT", "Production"};
    chart.values = {60, 25, 35, 50, 30};
    chart.ask = ChartQuestion::Ask::ShareOfTotal;
    chart.from = 1;
    chart.captions = {"20.0", "12.5", "15.0", "17.5"};
    return {"DIQnC1.jpg",
            11,
            complex,
            0,
            chart,
            "HR's share of all employees, in per cent.\n60 + 25 + 35 + 50 + 30 = 200 and 25/200*100 = 12.5"};
}

// The chart has rows, so `values` stays empty and the question reads each year's total of tea and
// coffee: 150, 160, 200 and 190. From index 2 (2022) to index 3 (2023), (190 - 200)/200*100 = -5,
// which is the fourth caption.
QuestionPicture cafeDrinks() {
    ChartQuestion chart;
    chart.style = ChartQuestion::Style::Table;
    chart.title = "Cups of tea and coffee sold by a café";
    chart.measure = "sales";
    chart.unit = "thousand cups";
    chart.labels = {"2020", "2021", "2022", "2023"};
    // Each row gives one value per label, in the order of `labels`, so the totals line up with the
    // years.
    chart.rows = {{"Tea", {84, 90, 120, 104}}, {"Coffee", {66, 70, 80, 86}}};
    chart.ask = ChartQuestion::Ask::PercentChange;
    chart.from = 2;
    chart.to = 3;
    chart.captions = {"-12.5", "-10.0", "-7.5", "-5.0"};
    return {"DIQnC2.jpg",
            11,
            complex,
            1,
            chart,
            "Add tea and coffee for each year, then take the change in per cent.\n120 + 80 = 200 in 2022 and "
            "104 + "
            "86 = 190 in 2023, and (190 - 200)/200*100 = -5.0"};
}

// Traced through nextInSeries, the arrow goes 0, 135, 270, then (270 + 135) % 360 = 45, and the
// dots go 8, 6, 4, 2. One step on from {4, false, 45, 2} gives arrow 180 and 0 dots, the first
// candidate. The others keep 2 dots, turn the arrow 180 degrees from 45 to 225, or leave it at 45.
QuestionPicture arrowAndDots() {
    SeriesQuestion series;
    // Every figure and candidate keeps four sides and no shading, so only the arrow and the dots
    // tell them apart.
    series.rule = {.sidesStep = 0, .arrowStep = 135, .dotsStep = -2, .toggleShade = false};
    series.series = {{4, false, 0, 8}, {4, false, 135, 6}, {4, false, 270, 4}, {4, false, 45, 2}};
    series.candidates = {Figure{4, false, 180, 0}, Figure{4, false, 180, 2}, Figure{4, false, 225, 0},
                         Figure{4, false, 45, 0}};
    return {
        "VSQnC1.JPG",
        12,
        complex,
        0,
        series,
        "Each step the arrow turns 135 degrees clockwise and two dots go.\n45 + 135 = 180 and 2 - 2 = 0: the "
        "arrow points down, with no dots"};
}

// The anticlockwise turn is written as 315 because nextInSeries adds the step and takes the
// remainder by 360, giving 90, 45, 0, 315. The next step gives 630 % 360 = 270 with 5 - 1 = 4
// sides, which is the third candidate. A step of -45 would leave a negative arrow, which
// nextInSeries never steps again.
QuestionPicture shrinkingPolygon() {
    SeriesQuestion series;
    series.rule = {.sidesStep = -1, .arrowStep = 315, .dotsStep = 0, .toggleShade = false};
    series.series = {{8, true, 90, 0}, {7, true, 45, 0}, {6, true, 0, 0}, {5, true, 315, 0}};
    // Each distractor gets one change wrong: the first leaves the arrow at 315, the second keeps 5
    // sides, and the fourth puts the arrow at 90, a half turn from 270.
    series.candidates = {Figure{4, true, 315, 0}, Figure{5, true, 270, 0}, Figure{4, true, 270, 0},
                         Figure{4, true, 90, 0}};
    return {"VSQnC2.JPG",
            12,
            complex,
            1,
            series,
            "Each step the figure loses a side and the arrow turns 45 degrees anticlockwise; the shading "
            "stays.\n5 "
            "- 1 = 4 sides and 315 - 45 = 270: a shaded square, arrow pointing left"};
}

// y points down, so the dot at (-2, 2) is at the lower left. Rotate90 takes it to (-2, -2), the
// upper left. MirrorDiagonal gives (2, -2), MirrorAntiDiagonal leaves it at (-2, 2) and Rotate270
// gives (2, 2). Only the first candidate therefore matches the asked drawing, which answerIndex
// needs, or it returns -1.
QuestionPicture quarterTurnHook() {
    TransformQuestion turn;
    turn.drawing.strokes = {{{-3, -2}, {2, -2}}, {{2, -2}, {2, 3}}, {{2, 3}, {0, 3}}, {{-1, -2}, {-1, 1}}};
    turn.drawing.dots = {{-2, 2}};
    turn.asked = Transform::Rotate90;
    turn.candidates = {Transform::Rotate90, Transform::MirrorDiagonal, Transform::MirrorAntiDiagonal,
                       Transform::Rotate270};
    return {"QnC1.jpg",
            13,
            complex,
            0,
            turn,
            "A quarter turn clockwise takes the right side to the bottom and the left side to the top.\nThe "
            "dot at "
            "the lower left moves to the upper left; the mirror images put it elsewhere"};
}

// Rotate180, Rotate90 and Rotate270 are turns of one key, which sameUpToTurning matches pairwise.
// MirrorDiagonal flips it. The teeth at x = -3 and x = -1 hang only below the shaft, so no mirror
// line maps the key onto itself and no turn brings the flipped key onto the others, leaving the
// second figure as the odd one.
QuestionPicture mirroredKey() {
    OddTurnQuestion odd;
    odd.drawing.strokes = {{{-3, 0}, {1, 0}}, {{1, -2}, {3, -2}}, {{3, -2}, {3, 2}}, {{3, 2}, {1, 2}},
                           {{1, 2}, {1, -2}}, {{-3, 0}, {-3, 2}}, {{-1, 0}, {-1, 1}}};
    odd.figures = {Transform::Rotate180, Transform::MirrorDiagonal, Transform::Rotate90,
                   Transform::Rotate270};
    return {
        "QnC2.jpg",
        13,
        complex,
        1,
        odd,
        "Turning a figure never makes its mirror image. Three figures turn into one another; the mirror "
        "image "
        "does not turn into any of them.\nSo the odd figure is the mirror image: no turn brings it onto the "
        "other three"};
}

// Each option has a link from Lexicographer. Only Dictionary's link carries the same words,
// "compiles", as the Cartographer–Map pair; the other three use different words.
QuestionPicture lexicographerAnalogy() {
    AnalogyQuestion analogy;
    analogy.first = "Cartographer";
    analogy.second = "Map";
    analogy.third = "Lexicographer";
    analogy.options = {"Language", "Dictionary", "Linguist", "Library"};
    analogy.links = {{"Cartographer", "Map", "compiles"},
                     {"Lexicographer", "Language", "records"},
                     {"Lexicographer", "Dictionary", "compiles"},
                     {"Lexicographer", "Linguist", "works with"},
                     {"Lexicographer", "Library", "is read in"}};
    return {
        "AnalogyC1.gif",
        20,
        complex,
        0,
        analogy,
        "A cartographer compiles maps.\nA lexicographer compiles dictionaries; he records language and works "
        "with linguists"};
}

QuestionPicture entomologyAnalogy() {
    AnalogyQuestion analogy;
    analogy.first = "Ornithology";
    analogy.second = "Birds";
    analogy.third = "Entomology";
    // Only the given pair and Insects get links, both with the words "is the study of".
    analogy.options = {"Insects", "Words", "Fossils", "Flowers"};
    // "Words" is a trap of sound (etymology); entomology studies none of the other three.
    analogy.links = {{"Ornithology", "Birds", "is the study of"},
                     {"Entomology", "Insects", "is the study of"}};
    return {"AnalogyC2.gif",
            20,
            complex,
            1,
            analogy,
            "Ornithology is the study of birds.\nEntomology is the study of insects; words are etymology, a "
            "trap of "
            "sound"};
}

// Each option is tagged with its verb form. "begun" is the only VerbForm::PastParticiple option,
// the form that 'had' needs after the inverted 'Scarcely had'.
QuestionPicture matchBlank() {
    FillQuestion fill;
    fill.before = "Scarcely had the match";
    fill.after = "when heavy rain forced the players off the field.";
    fill.options = {VerbChoice{"beginning", VerbForm::Ing}, VerbChoice{"begun", VerbForm::PastParticiple},
                    VerbChoice{"began", VerbForm::Past}, VerbChoice{"begins", VerbForm::ThirdPerson}};
    return {"FillC1.gif",
            21,
            complex,
            0,
            fill,
            "'Scarcely had the match ... when' is the past perfect: 'had' followed by the past "
            "participle.\n'Scarcely had the match begun when heavy rain forced the players off the field.'"};
}

// The clause between commas separates the subject from 'would surely have'. The blank follows
// 'have', so "forgiven", the only past participle among the options, fits.
QuestionPicture teacherBlank() {
    FillQuestion fill;
    fill.before = "The teacher, who was known for her patience, would surely have";
    fill.after = "such a small mistake.";
    fill.options = {VerbChoice{"forgave", VerbForm::Past}, VerbChoice{"forgives", VerbForm::ThirdPerson},
                    VerbChoice{"forgiven", VerbForm::PastParticiple}, VerbChoice{"forgiving", VerbForm::Ing}};
    return {"FillC2.gif",
            21,
            complex,
            1,
            fill,
            "'would have' is followed by the past participle.\n'The teacher would surely have forgiven such "
            "a small "
            "mistake.'"};
}

QuestionPicture neitherNorError() {
    // With "neither ... nor" the verb agrees with the nearer subject, "the students".
    ErrorQuestion error;
    // Only the first part has a number in its first slot (Plural), and only the last part has one
    // in its second slot (Singular). The two middle parts carry None in both, so the marked
    // numbers disagree between the first and the last part.
    error.parts = {SentencePart{"Neither the teacher nor the students", Number::Plural, Number::None},
                   SentencePart{"who attended the meeting", Number::None, Number::None},
                   SentencePart{"in the main hall", Number::None, Number::None},
                   SentencePart{"was happy with the decision.", Number::None, Number::Singular}};
    return {"ErrorC1.gif",
            22,
            complex,
            0,
            error,
            "With 'neither ... nor' the verb agrees with the nearer subject, 'the students', which is "
            "plural.\n'was "
            "happy with the decision' should be 'were happy with the decision'"};
}

QuestionPicture numberOfError() {
    // "A number of" means "many" and takes a plural verb; "the number of" would take "has".
    ErrorQuestion error;
    // Here the first part's Plural clashes with the third part's Singular, and the last part
    // carries None in both slots. Unlike neitherNorError, the part in error is not the last one.
    error.parts = {SentencePart{"A number of students", Number::Plural, Number::None},
                   SentencePart{"who failed the first test", Number::None, Number::None},
                   SentencePart{"has asked the principal", Number::None, Number::Singular},
                   SentencePart{"for a second chance.", Number::None, Number::None}};
    return {"ErrorC2.gif",
            22,
            complex,
            1,
            error,
            "'A number of students' means many students and takes a plural verb.\n'has asked the principal' "
            "should "
            "be 'have asked the principal'"};
}

// The parts are lettered P to T in the order listed, as the explanation uses them. Joined as S, P,
// T, R, Q with single spaces, they give `sentence` word for word; that order is the third caption.
QuestionPicture doctorOrder() {
    JumbledQuestion jumbled;
    jumbled.sentence = "Although the road was flooded after the storm, the brave doctor drove his old jeep "
                       "through the water to reach the village.";
    jumbled.parts = {"after the storm,", "to reach the village.", "old jeep through the water",
                     "Although the road was flooded", "the brave doctor drove his"};
    jumbled.captions = {"STPRQ", "SPRTQ", "SPTRQ", "SRTPQ"};
    return {"JumbledC1.gif",
            25,
            complex,
            0,
            jumbled,
            "S opens: 'Although the road was flooded' has the capital, and 'after the storm,' (P) ends that "
            "clause "
            "with its comma. The main clause follows: 'the brave doctor drove his' (T) 'old jeep through the "
            "water' "
            "(R) 'to reach the village.' (Q), which has the full stop.\nSPTRQ"};
}

// Joined as Q, T, S, P, R with single spaces, the parts give `sentence` exactly; that order is the
// first caption. Every caption starts with Q, the only part with a capital, so only the order of
// the remaining four decides.
QuestionPicture hostessOrder() {
    JumbledQuestion jumbled;
    jumbled.sentence =
        "Not until the last guest had left did the tired hostess sit down to eat the meal that "
        "she had cooked for everyone.";
    jumbled.parts = {"to eat the meal that", "Not until the last guest had left",
                     "she had cooked for everyone.", "sit down", "did the tired hostess"};
    jumbled.captions = {"QTSPR", "QSTPR", "QPSTR", "QTPSR"};
    return {
        "JumbledC2.gif",
        25,
        complex,
        1,
        jumbled,
        "Q opens: 'Not until the last guest had left' has the capital and turns the clause round: 'did the "
        "tired hostess' (T) 'sit down' (S) 'to eat the meal that' (P) 'she had cooked for everyone.' (R), "
        "which "
        "has the full stop.\nQTSPR"};
}

} // namespace

// Each call builds every picture again. The list runs in pairs that share the second field, in the
// same order as mediumPictures.
std::vector<QuestionPicture> complexPictures() {
    return {departmentShare(), cafeDrinks(),   arrowAndDots(),         shrinkingPolygon(),
            quarterTurnHook(), mirroredKey(),  lexicographerAnalogy(), entomologyAnalogy(),
            matchBlank(),      teacherBlank(), neitherNorError(),      numberOfError(),
            doctorOrder(),     hostessOrder()};
}
