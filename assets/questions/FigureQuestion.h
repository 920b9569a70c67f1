#pragma once

#include <array>
#include <string>
#include <vector>

// A figure of the figure questions: a polygon (or a circle), plain or shaded, with an arrow
// from its centre and a number of dots inside.
struct Figure {
    int sides = 0; // 0 draws a circle
    bool shaded = false;
    int arrowDegrees = -1; // clockwise from twelve o'clock; -1 draws no arrow
    int dots = 0;
    friend bool operator==(const Figure&, const Figure&) = default;
};

// How each figure of a series turns into the next one.
struct SeriesRule {
    int sidesStep = 0;
    int arrowStep = 0;
    int dotsStep = 0;
    bool toggleShade = false;
};

Figure nextInSeries(const Figure& figure, const SeriesRule& rule);

// Which figure comes next in the series?
struct SeriesQuestion {
    std::vector<Figure> series;
    SeriesRule rule;
    std::array<Figure, 4> candidates;
};

bool followsRule(const SeriesQuestion& question);

// A line drawing on a grid of whole numbers around its centre, for mirror questions.
struct GridPoint {
    int x = 0;
    int y = 0; // downwards
    friend auto operator<=>(const GridPoint&, const GridPoint&) = default;
};
struct Stroke {
    GridPoint from;
    GridPoint to;
    friend auto operator<=>(const Stroke&, const Stroke&) = default;
};
struct LineDrawing {
    std::vector<Stroke> strokes;
    std::vector<GridPoint> dots;
};

enum class Transform { Identity, MirrorLeftRight, MirrorUpDown, Rotate90, Rotate180, Rotate270 };

LineDrawing transformed(const LineDrawing& drawing, Transform transform);
bool sameDrawing(const LineDrawing& a, const LineDrawing& b); // same strokes and dots, in any order

// Which candidate is the given drawing's mirror image in a vertical mirror line beside it?
struct MirrorQuestion {
    LineDrawing drawing;
    std::array<Transform, 4> candidates;
};

// Which figure does not belong? Three figures have as many dots as sides; one does not.
struct OddFigureQuestion {
    std::array<Figure, 4> figures;
};

bool dotsMatchSides(const Figure& figure);

std::array<std::string, 4> captionsOf(const SeriesQuestion& question);
std::array<std::string, 4> captionsOf(const MirrorQuestion& question);
std::array<std::string, 4> captionsOf(const OddFigureQuestion& question);
int answerIndex(const SeriesQuestion& question);
int answerIndex(const MirrorQuestion& question);
int answerIndex(const OddFigureQuestion& question);
