// The picture questions of the Medium level. To add a picture, add its entry to the table of its level:
// the bank's row, the picture and the build's list of image files all follow from it.
#include "QuestionPicture.h"

namespace {

// The level number that each picture in this file carries in its third field; the Complex pictures
// use 2.
constexpr int medium = 1;

// HighestMinusLowest ignores `from` and `to`, which stay 0. The highest value is 59 (2023) and the
// lowest 35 (2020), so 59 - 35 = 24, which is the fourth caption.
QuestionPicture bookSales() {
    ChartQuestion chart;
    chart.style = ChartQuestion::Style::Bars;
    chart.title = "Books sold by a bookshop, 2019 to 2023";
    chart.measure = "sales";
    chart.unit = "thousand books";
    chart.labels = {"2019", "2020", "2021", "2022", "2023"};
    chart.values = {41, 35, 52, 47, 59};
    chart.ask = ChartQuestion::Ask::HighestMinusLowest;
    chart.captions = {"33", "32", "30", "24"};
    return {"DIQn1.jpg", 11,    medium,
            0,           chart, "Highest less lowest: 2023's sales and 2020's.\n59 - 35 = 24 thousand books"};
}

// `from` 3 and `to` 4 are indexes into `labels`, 2021 and 2022, not years. The fall from 75 to 60
// is (60 - 75)/75*100 = -20, the third caption. Dividing by the later value would give -25, which
// no caption offers.
QuestionPicture companyProfit() {
    ChartQuestion chart;
    chart.style = ChartQuestion::Style::Line;
    chart.title = "Yearly profit of a company, 2018 to 2023";
    chart.measure = "profit";
    chart.unit = "crore rupees";
    chart.labels = {"2018", "2019", "2020", "2021", "2022", "2023"};
    chart.values = {48, 56, 62, 75, 60, 68};
    chart.ask = ChartQuestion::Ask::PercentChange;
    chart.from = 3;
    chart.to = 4;
    chart.captions = {"-29", "-24", "-20", "-14"};
    return {"DIQn2.jpg",
            11,
            medium,
            1,
            chart,
            "Change over the starting value, in per cent: 2021 had 75, 2022 had 60.\n(60 - 75)/75*100 = -20, "
            "a fall "
            "of 20 per cent"};
}

// The figures are circles (0 sides) and sidesStep is 0, so only the arrow and the dots change. One
// step from {0, false, 135, 4} gives arrow 180 and 5 dots, the third candidate. The others keep 4
// dots, turn 90 degrees instead of 45, or keep the arrow at 135.
QuestionPicture turningArrow() {
    SeriesQuestion series;
    series.rule = {.sidesStep = 0, .arrowStep = 45, .dotsStep = 1, .toggleShade = false};
    series.series = {{0, false, 0, 1}, {0, false, 45, 2}, {0, false, 90, 3}, {0, false, 135, 4}};
    series.candidates = {Figure{0, false, 180, 4}, Figure{0, false, 225, 5}, Figure{0, false, 180, 5},
                         Figure{0, false, 135, 5}};
    return {
        "VSQn1.JPG",
        12,
        medium,
        0,
        series,
        "Each step the arrow turns 45 degrees clockwise and one dot is added.\n135 + 45 = 180 and 4 + 1 = 5: "
        "the arrow points down, with five dots"};
}

// These figures have no arrow (-1), and nextInSeries leaves a negative arrow as it is, so
// arrowStep 0 changes nothing. {6, true, -1, 1} becomes 7 sides, unshaded, with 0 dots: the fourth
// candidate. The first candidate misses the shading switch, the second keeps 6 sides and the third
// adds two sides.
QuestionPicture growingPolygon() {
    SeriesQuestion series;
    series.rule = {.sidesStep = 1, .arrowStep = 0, .dotsStep = -1, .toggleShade = true};
    series.series = {{3, false, -1, 4}, {4, true, -1, 3}, {5, false, -1, 2}, {6, true, -1, 1}};
    series.candidates = {Figure{7, true, -1, 0}, Figure{6, false, -1, 0}, Figure{8, false, -1, 0},
                         Figure{7, false, -1, 0}};
    return {"VSQn2.JPG",
            12,
            medium,
            1,
            series,
            "Each step adds a side, takes a dot away and switches the shading.\n6 + 1 = 7 sides and 1 - 1 = "
            "0 dots, "
            "unshaded: a plain seven-sided figure with no dots"};
}

// MirrorLeftRight negates x, so the dot at (1, 2) goes to (-1, 2): the other side, same height.
// Rotate180, MirrorUpDown and Rotate90 put it at (-1, -2), (1, -2) and (-2, 1), so only the first
// candidate matches.
QuestionPicture flagMirror() {
    TransformQuestion mirror;
    mirror.drawing.strokes = {
        {{-2, 3}, {-2, -3}}, {{-2, -3}, {2, -2}}, {{2, -2}, {-2, -1}}, {{-2, 1}, {0, 1}}, {{-3, 3}, {-1, 3}}};
    mirror.drawing.dots = {{1, 2}};
    mirror.asked = Transform::MirrorLeftRight;
    mirror.candidates = {Transform::MirrorLeftRight, Transform::Rotate180, Transform::MirrorUpDown,
                         Transform::Rotate90};
    return {"Qn1.jpg",
            13,
            medium,
            0,
            mirror,
            "A mirror line beside the figure swaps left and right and keeps up and down.\nThe flag points "
            "the other "
            "way and the dot moves to the other side, while the top stays at the top"};
}

// dotsMatchSides holds for the 3-, 5- and 6-sided figures but not for the square with 2 dots.
// answerIndex therefore takes matching as the majority and returns the one figure without it,
// index 1. The alternating shading plays no part.
QuestionPicture dotsAndSides() {
    OddFigureQuestion odd;
    odd.figures = {Figure{3, false, -1, 3}, Figure{4, true, -1, 2}, Figure{5, false, -1, 5},
                   Figure{6, true, -1, 6}};
    return {"Qn2.jpg",
            13,
            medium,
            1,
            odd,
            "In three figures the dots match the sides: 3 on the triangle, 5 on the pentagon, 6 on the "
            "hexagon.\nThe square has 4 sides but 2 dots"};
}

// Only Symphony is joined to Composer by "creates", the word that joins Author to Novel.
QuestionPicture composerAnalogy() {
    AnalogyQuestion analogy;
    analogy.first = "Author";
    analogy.second = "Novel";
    analogy.third = "Composer";
    analogy.options = {"Orchestra", "Symphony", "Piano", "Conductor"};
    analogy.links = {{"Author", "Novel", "creates"},
                     {"Composer", "Orchestra", "writes for"},
                     {"Composer", "Symphony", "creates"},
                     {"Composer", "Piano", "plays"},
                     {"Composer", "Conductor", "works with"}};
    return {
        "Analogy1.gif",
        20,
        medium,
        0,
        analogy,
        "An author creates a novel.\nA composer creates a symphony; an orchestra plays it and a piano is an "
        "instrument"};
}

// Hive is the only option whose link repeats "lives in" from the Bird–Nest pair; the others use
// "makes", "feeds on" and "has".
QuestionPicture beeAnalogy() {
    AnalogyQuestion analogy;
    analogy.first = "Bird";
    analogy.second = "Nest";
    analogy.third = "Bee";
    analogy.options = {"Honey", "Flower", "Sting", "Hive"};
    analogy.links = {{"Bird", "Nest", "lives in"},
                     {"Bee", "Honey", "makes"},
                     {"Bee", "Flower", "feeds on"},
                     {"Bee", "Sting", "has"},
                     {"Bee", "Hive", "lives in"}};
    return {"Analogy2.gif",
            20,
            medium,
            1,
            analogy,
            "A bird lives in a nest.\nA bee lives in a hive; it makes honey and feeds on flowers"};
}

// 'will' takes the base form, and "connect" is the only VerbForm::Base option.
QuestionPicture bridgeBlank() {
    FillQuestion fill;
    fill.before = "The new bridge will";
    fill.after = "the two villages on either bank of the river.";
    fill.options = {VerbChoice{"connects", VerbForm::ThirdPerson}, VerbChoice{"connecting", VerbForm::Ing},
                    VerbChoice{"connected", VerbForm::Past}, VerbChoice{"connect", VerbForm::Base}};
    return {"Fill1.gif",
            21,
            medium,
            0,
            fill,
            "After 'will' a verb takes its base form.\n'The new bridge will connect the two villages.'"};
}

// After 'had' only "eaten", the past participle, fits. "ate" is the simple past of the same verb.
QuestionPicture cakeBlank() {
    FillQuestion fill;
    fill.before = "By the time the guests arrived, the children had";
    fill.after = "the whole cake.";
    fill.options = {VerbChoice{"eat", VerbForm::Base}, VerbChoice{"eating", VerbForm::Ing},
                    VerbChoice{"eaten", VerbForm::PastParticiple}, VerbChoice{"ate", VerbForm::Past}};
    return {"Fill2.gif",
            21,
            medium,
            1,
            fill,
            "After 'had' a verb takes its past participle (past perfect).\n'The children had eaten the whole "
            "cake.'"};
}

// 'Each of the players' is marked Singular in its first slot and 'have received' Plural in its
// second. The other two parts carry None in both.
QuestionPicture playersError() {
    ErrorQuestion error;
    error.parts = {SentencePart{"Each of the players", Number::Singular, Number::None},
                   SentencePart{"in the winning team", Number::None, Number::None},
                   SentencePart{"have received", Number::None, Number::Plural},
                   SentencePart{"a medal from the club.", Number::None, Number::None}};
    return {"Error1.gif",
            22,
            medium,
            0,
            error,
            "'Each of the players' is singular: each one.\n'have received' should be 'has received'"};
}

// The first part is marked Singular for 'The quality', not for the plural 'mangoes' inside it, and
// the last part is marked Plural for 'were'. The two middle parts carry None.
QuestionPicture mangoesError() {
    ErrorQuestion error;
    error.parts = {SentencePart{"The quality of the mangoes", Number::Singular, Number::None},
                   SentencePart{"that we bought", Number::None, Number::None},
                   SentencePart{"at the market yesterday", Number::None, Number::None},
                   SentencePart{"were not very good.", Number::None, Number::Plural}};
    return {
        "Error2.gif",
        22,
        medium,
        1,
        error,
        "The subject is 'The quality', singular, not 'the mangoes'.\n'were not very good' should be 'was not "
        "very good'"};
}

// The parts are lettered P to T in the order listed. Joined as S, R, P, T, Q with single spaces,
// they give `sentence`; that order is the third caption.
QuestionPicture lighthouseOrder() {
    JumbledQuestion jumbled;
    jumbled.sentence = "The old lighthouse keeper climbed the winding stairs every evening at dusk "
                       "to light the great lamp.";
    jumbled.parts = {"every evening at dusk", "the great lamp.", "climbed the winding stairs",
                     "The old lighthouse keeper", "to light"};
    jumbled.captions = {"STRPQ", "SRTPQ", "SRPTQ", "SPTRQ"};
    return {
        "Jumbled1.gif",
        25,
        medium,
        0,
        jumbled,
        "S opens: 'The old lighthouse keeper' is the subject and has the capital. He 'climbed the winding "
        "stairs' (R) 'every evening at dusk' (P); 'to light' (T) needs its object 'the great lamp.' (Q), "
        "which "
        "has the full stop.\nSRPTQ"};
}

// Joined as R, T, Q, S, P with single spaces, the parts rebuild `sentence`; that order is the
// fourth caption. Every caption starts with R, the part with the capital, and ends with P, the
// part with the full stop, so only the middle three letters decide.
QuestionPicture monsoonOrder() {
    JumbledQuestion jumbled;
    jumbled.sentence = "When the monsoon rains finally arrived, the farmers of the valley hurried out to "
                       "their fields to plant the rice that would feed them through the winter.";
    jumbled.parts = {"that would feed them through the winter.", "hurried out to their fields",
                     "When the monsoon rains finally arrived,", "to plant the rice",
                     "the farmers of the valley"};
    jumbled.captions = {"RQTSP", "RTSQP", "RSQTP", "RTQSP"};
    return {
        "Jumbled2.gif",
        25,
        medium,
        1,
        jumbled,
        "R opens: 'When the monsoon rains finally arrived,' has the capital and its comma leads to the main "
        "clause. Its subject 'the farmers of the valley' (T) 'hurried out to their fields' (Q) 'to plant the "
        "rice' (S) 'that would feed them through the winter.' (P), which has the full stop.\nRTQSP"};
}

} // namespace

// Each call builds the fourteen pictures again, two of each kind, in the order of this list.
std::vector<QuestionPicture> mediumPictures() {
    return {bookSales(),    companyProfit(),   turningArrow(),    growingPolygon(), flagMirror(),
            dotsAndSides(), composerAnalogy(), beeAnalogy(),      bridgeBlank(),    cakeBlank(),
            playersError(), mangoesError(),    lighthouseOrder(), monsoonOrder()};
}
