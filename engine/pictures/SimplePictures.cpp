// Where each key stands was decided by a fixed shuffle, not by hand: see shuffledKeys in
// tests/engine/ContentKeysTest.cpp, which holds every key letter of the level to it.
// The picture questions of the Simple level: one reading of a chart, one feature that changes,
// everyday words and short sentences.
#include "QuestionPicture.h"

namespace {

// The level field of every picture in this table; each return's braces fill fileName, module,
// level, slot, data and solution in that order.
constexpr int simple = 0;

QuestionPicture monsoonRainfall() {
    ChartQuestion chart;
    chart.style = ChartQuestion::Style::Bars;
    chart.title = "Rainfall in a town, June to October";
    chart.measure = "rainfall";
    chart.unit = "mm";
    chart.labels = {"June", "July", "August", "September", "October"};
    chart.values = {120, 185, 160, 140, 75};
    chart.ask = ChartQuestion::Ask::Difference;
    // from and to index labels and values: 1 is July (185) and 3 is September (140), whose
    // difference 45 is the first caption.
    chart.from = 1;
    chart.to = 3;
    chart.captions = {"45", "50", "55", "40"};
    return {"DIQnS1.jpg", 11,
            simple,       0,
            chart,        "Read July and September off the bars and subtract.\n185 - 140 = 45 mm"};
}

QuestionPicture collegeStreams() {
    ChartQuestion chart;
    chart.style = ChartQuestion::Style::Pie;
    chart.title = "Students of a college by stream";
    chart.measure = "number of students";
    chart.labels = {"Arts", "Science", "Commerce", "Law", "Medicine"};
    chart.values = {130, 110, 70, 40, 50};
    chart.ask = ChartQuestion::Ask::Sum;
    // Indices 1 and 2 pick Science (110) and Commerce (70); their sum 180 is the second caption.
    chart.from = 1;
    chart.to = 2;
    chart.captions = {"150", "180", "210", "120"};
    return {
        "DIQnS2.jpg", 11, simple, 1, chart, "Add the Science and Commerce sectors.\n110 + 70 = 180 students"};
}

QuestionPicture countingDots() {
    SeriesQuestion series;
    // Only the dot step is set, matching the series figures' last field, which rises 1, 2, 3, 4
    // while the other fields stay fixed.
    series.rule = {.sidesStep = 0, .arrowStep = 0, .dotsStep = 1, .toggleShade = false};
    series.series = {{3, false, -1, 1}, {3, false, -1, 2}, {3, false, -1, 3}, {3, false, -1, 4}};
    // Only the fourth candidate goes on to 5 with the rest unchanged: the first repeats 4, the
    // second jumps to 6 and the third changes the first field from 3 to 4.
    series.candidates = {Figure{3, false, -1, 4}, Figure{3, false, -1, 6}, Figure{4, false, -1, 5},
                         Figure{3, false, -1, 5}};
    return {"VSQnS1.JPG",
            12,
            simple,
            0,
            series,
            "The triangle stays and gains one dot each step.\n4 + 1 = 5: a triangle with five dots"};
}

QuestionPicture quarterTurns() {
    SeriesQuestion series;
    // The third field steps 0, 90, 180, 270 by arrowStep; the next step, pointing up again, is the
    // third candidate's 0.
    series.rule = {.sidesStep = 0, .arrowStep = 90, .dotsStep = 0, .toggleShade = false};
    series.series = {{0, false, 0, 0}, {0, false, 90, 0}, {0, false, 180, 0}, {0, false, 270, 0}};
    series.candidates = {Figure{0, false, 180, 0}, Figure{0, false, 270, 0}, Figure{0, false, 0, 0},
                         Figure{0, false, 90, 0}};
    return {
        "VSQnS2.JPG",
        12,
        simple,
        1,
        series,
        "The arrow turns a quarter turn clockwise each step: up, right, down, left.\nAfter pointing left it "
        "points up again"};
}

QuestionPicture sameLetterF() {
    TransformQuestion same;
    // The strokes give the F's upright, its top bar at y = -3 and its shorter middle bar; the dot
    // at (2, 2) is the lower right the solution names.
    same.drawing.strokes = {{{-1, -3}, {-1, 3}}, {{-1, -3}, {2, -3}}, {{-1, 0}, {1, 0}}};
    same.drawing.dots = {{2, 2}};
    // Identity is asked, and only the third candidate is Identity; the other three are distinct
    // transforms.
    same.asked = Transform::Identity;
    same.candidates = {Transform::MirrorLeftRight, Transform::Rotate180, Transform::Identity,
                       Transform::MirrorUpDown};
    return {
        "QnS1.jpg",
        13,
        simple,
        0,
        same,
        "A copy keeps everything where it is: the F's top bar points right and the dot stays at the lower "
        "right.\nThe other figures are mirror images or turned upside down"};
}

QuestionPicture oddPentagon() {
    DifferentFigureQuestion different;
    // The first fields read 4, 4, 4, 5 and single out the fourth figure; the bool field and the
    // last field each split the figures two and two.
    different.figures = {Figure{4, false, -1, 2}, Figure{4, true, -1, 3}, Figure{4, true, -1, 2},
                         Figure{5, false, -1, 3}};
    return {
        "QnS2.jpg",
        13,
        simple,
        1,
        different,
        "Three figures are squares; only one has five sides: the pentagon.\nShading and dots split the four "
        "figures two and two, so they single out nothing"};
}

QuestionPicture kittenAnalogy() {
    AnalogyQuestion analogy;
    analogy.first = "Puppy";
    analogy.second = "Dog";
    analogy.third = "Kitten";
    analogy.options = {"Milk", "Mouse", "Basket", "Cat"};
    // answerIndex takes Puppy to Dog's relation, grows into, and reads Kitten's link to each
    // option; only Cat shares it, so the key is the fourth option.
    analogy.links = {{"Puppy", "Dog", "grows into"},
                     {"Kitten", "Cat", "grows into"},
                     {"Kitten", "Milk", "drinks"},
                     {"Kitten", "Mouse", "chases"},
                     {"Kitten", "Basket", "sleeps in"}};
    return {"AnalogyS1.gif", 20, simple, 0, analogy, "A puppy grows into a dog.\nA kitten grows into a cat"};
}

QuestionPicture nightAnalogy() {
    AnalogyQuestion analogy;
    analogy.first = "Hot";
    analogy.second = "Cold";
    analogy.third = "Day";
    analogy.options = {"Sun", "Light", "Night", "Week"};
    // The opposite relation links Day only to Night, the third option; each other option has a
    // relation of its own, so none ties with it.
    analogy.links = {{"Hot", "Cold", "is the opposite of"},
                     {"Day", "Sun", "is lit by"},
                     {"Day", "Light", "is full of"},
                     {"Day", "Night", "is the opposite of"},
                     {"Day", "Week", "is a part of"}};
    return {"AnalogyS2.gif", 20,
            simple,          1,
            analogy,         "Hot is the opposite of cold.\nDay is the opposite of night"};
}

QuestionPicture swimBlank() {
    FillQuestion fill;
    fill.before = "My little sister can";
    fill.after = "very fast in the pool.";
    // lastHelper finds can, which formAfter maps to the base form; swim is the only base-form
    // option, the second.
    fill.options = {VerbChoice{"swims", VerbForm::ThirdPerson}, VerbChoice{"swim", VerbForm::Base},
                    VerbChoice{"swam", VerbForm::Past}, VerbChoice{"swimming", VerbForm::Ing}};
    return {"FillS1.gif", 21,
            simple,       0,
            fill,         "After 'can' a verb takes its base form.\n'My little sister can swim very fast.'"};
}

QuestionPicture sleepBlank() {
    FillQuestion fill;
    fill.before = "Look! The baby is";
    fill.after = "peacefully in her cot.";
    // The helper found is is, which asks for the -ing form that only sleeping has; Look! is no
    // helper and is passed over.
    fill.options = {VerbChoice{"sleeping", VerbForm::Ing}, VerbChoice{"sleeps", VerbForm::ThirdPerson},
                    VerbChoice{"slept", VerbForm::Past}, VerbChoice{"sleep", VerbForm::Base}};
    return {"FillS2.gif",
            21,
            simple,
            1,
            fill,
            "'Look!' asks for what happens now: 'is' followed by the -ing form.\n'The baby is sleeping "
            "peacefully.'"};
}

QuestionPicture pianoError() {
    ErrorQuestion error;
    // The first part holds the singular subject and a plural verb, so it alone is flagged: every
    // other part has no verb.
    error.parts = {SentencePart{"My little sister play", Number::Singular, Number::Plural},
                   SentencePart{"the piano", Number::None, Number::None},
                   SentencePart{"for an hour", Number::None, Number::None},
                   SentencePart{"every evening.", Number::None, Number::None}};
    return {"ErrorS1.gif",
            22,
            simple,
            0,
            error,
            "The subject 'My little sister' is singular, so its verb must be too.\n'My little sister play' "
            "should "
            "be 'My little sister plays'"};
}

QuestionPicture childrenError() {
    ErrorQuestion error;
    // The subject is plural in the first part, and the second part's singular verb is the only
    // verb set, so the second part is the answer.
    error.parts = {SentencePart{"The children", Number::Plural, Number::None},
                   SentencePart{"is playing happily", Number::None, Number::Singular},
                   SentencePart{"with their new ball", Number::None, Number::None},
                   SentencePart{"in the garden.", Number::None, Number::None}};
    return {
        "ErrorS2.gif",
        22,
        simple,
        1,
        error,
        "The subject 'The children' is plural, so its verb must be too.\n'is playing happily' should be 'are "
        "playing happily'"};
}

QuestionPicture catOrder() {
    JumbledQuestion jumbled;
    jumbled.sentence = "The hungry cat jumped onto the table and drank all the milk.";
    // The parts are lettered P, Q, R, S in this order; only Q P S R joins with single spaces into
    // the sentence, and QPSR is the third caption.
    jumbled.parts = {"jumped onto the table", "The hungry cat", "all the milk.", "and drank"};
    jumbled.captions = {"QSPR", "SPQR", "QPSR", "PQSR"};
    return {"JumbledS1.gif",
            25,
            simple,
            0,
            jumbled,
            "Q opens: 'The hungry cat' is the subject and has the capital. The cat 'jumped onto the table' "
            "(P) 'and "
            "drank' (S) 'all the milk.' (R), which has the full stop.\nQPSR"};
}

QuestionPicture fatherOrder() {
    JumbledQuestion jumbled;
    jumbled.sentence = "My father cooks breakfast and then drives us to school every day.";
    // Here R is My father; R P Q S rebuilds the sentence and is the second caption, while PRQS,
    // RQPS and SRPQ join into other text.
    jumbled.parts = {"cooks breakfast", "and then drives us", "My father", "to school every day."};
    jumbled.captions = {"PRQS", "RPQS", "RQPS", "SRPQ"};
    return {"JumbledS2.gif",
            25,
            simple,
            1,
            jumbled,
            "R opens: 'My father' is the subject and has the capital. He 'cooks breakfast' (P) 'and then "
            "drives us' "
            "(Q) 'to school every day.' (S), which has the full stop.\nRPQS"};
}

} // namespace

// questionPictures puts this list first, so its order is the order of these rows in the whole
// list.
std::vector<QuestionPicture> simplePictures() {
    return {monsoonRainfall(), collegeStreams(), countingDots(), quarterTurns(), sameLetterF(),
            oddPentagon(),     kittenAnalogy(),  nightAnalogy(), swimBlank(),    sleepBlank(),
            pianoError(),      childrenError(),  catOrder(),     fatherOrder()};
}
