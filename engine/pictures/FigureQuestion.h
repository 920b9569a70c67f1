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

// Rotations are clockwise on screen; the diagonal mirrors are the mirror lines from top left to
// bottom right and from top right to bottom left.
enum class Transform {
    Identity,
    MirrorLeftRight,
    MirrorUpDown,
    Rotate90,
    Rotate180,
    Rotate270,
    MirrorDiagonal,
    MirrorAntiDiagonal
};

LineDrawing transformed(const LineDrawing& drawing, Transform transform);
bool sameDrawing(const LineDrawing& a, const LineDrawing& b);     // same strokes and dots, in any order
bool sameUpToTurning(const LineDrawing& a, const LineDrawing& b); // a turned in its plane gives b

// Which candidate is the given drawing after `asked`: the same figure (Identity), its mirror image
// in a vertical mirror line beside it (MirrorLeftRight) or the figure turned (Rotate90)?
struct TransformQuestion {
    LineDrawing drawing;
    Transform asked = Transform::MirrorLeftRight;
    std::array<Transform, 4> candidates;
};

// Three figures are one drawing turned in its plane; which one cannot be turned into them?
struct OddTurnQuestion {
    LineDrawing drawing;
    std::array<Transform, 4> figures;
};

// Which figure does not belong? Three figures have as many dots as sides; one does not.
struct OddFigureQuestion {
    std::array<Figure, 4> figures;
};

bool dotsMatchSides(const Figure& figure);

// Which figure is different from the other three? It alone differs in one feature (sides,
// shading, arrow or dots) in which the other three agree, and no other figure stands out so.
struct DifferentFigureQuestion {
    std::array<Figure, 4> figures;
};

std::array<std::string, 4> captionsOf(const SeriesQuestion& question);
std::array<std::string, 4> captionsOf(const TransformQuestion& question);
std::array<std::string, 4> captionsOf(const OddTurnQuestion& question);
std::array<std::string, 4> captionsOf(const OddFigureQuestion& question);
std::array<std::string, 4> captionsOf(const DifferentFigureQuestion& question);
int answerIndex(const SeriesQuestion& question);
int answerIndex(const TransformQuestion& question);
int answerIndex(const OddTurnQuestion& question);
int answerIndex(const OddFigureQuestion& question);
int answerIndex(const DifferentFigureQuestion& question);
