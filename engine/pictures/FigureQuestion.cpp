/*
 * Works out the answer index of each figure question, and gives every figure question the shared
 * letter captions. Series questions step each figure by the rule through nextInSeries; the given
 * series must fit the rule before the next figure is looked for among the candidates. Drawing
 * questions move every grid point through a transform and compare drawings by their sorted,
 * normalised strokes and dots, so stroke direction and listing order do not matter. Odd-one-out
 * questions compare the four figures against one another, by dots against sides, by turning, or
 * one feature at a time.
 */
#include "FigureQuestion.h"

#include "OptionLetters.h"

#include <algorithm>
#include <array>

// Sides and dots change with no bounds. The arrow is stepped modulo 360 only when it is
// non-negative, so a -1 arrow stays -1. For example, 270 + 135 = 405 becomes 45. The % keeps a
// negative sum negative, so steps must be non-negative for the arrow to stay in 0 to 359.
Figure nextInSeries(const Figure& figure, const SeriesRule& rule) {
    Figure next = figure;
    next.sides += rule.sidesStep;
    if (next.arrowDegrees >= 0) {
        next.arrowDegrees = (next.arrowDegrees + rule.arrowStep) % 360;
    }
    next.dots += rule.dotsStep;
    next.shaded = rule.toggleShade ? !figure.shaded : figure.shaded;
    return next;
}

// Every neighbouring pair must fit the rule. A single figure fits trivially, but an empty series
// returns false, so answerIndex then gives -1.
bool followsRule(const SeriesQuestion& question) {
    for (std::size_t i = 1; i < question.series.size(); ++i) {
        if (!(nextInSeries(question.series[i - 1], question.rule) == question.series[i])) {
            return false;
        }
    }
    return !question.series.empty();
}

namespace {

// Points are moved about the origin, with y pointing down. For Rotate90, (1, 0) on the right goes
// to (0, 1) below it, a clockwise quarter turn on screen. The final return covers values outside
// the listed cases.
GridPoint moved(GridPoint p, Transform transform) {
    switch (transform) {
    case Transform::Identity:
        return p;
    case Transform::MirrorLeftRight:
        return {-p.x, p.y};
    case Transform::MirrorUpDown:
        return {p.x, -p.y};
    case Transform::Rotate90: // clockwise, with y pointing down
        return {-p.y, p.x};
    case Transform::Rotate180:
        return {-p.x, -p.y};
    case Transform::Rotate270:
        return {p.y, -p.x};
    case Transform::MirrorDiagonal:
        return {p.y, p.x};
    case Transform::MirrorAntiDiagonal:
        return {-p.y, -p.x};
    }
    return p;
}

// Orders the two ends so that a stroke drawn from either end compares equal.
Stroke normalised(Stroke s) {
    if (s.to < s.from) {
        std::swap(s.from, s.to);
    }
    return s;
}

// Identity is included, so sameUpToTurning also accepts two drawings that are already equal.
constexpr std::array<Transform, 4> turns{Transform::Identity, Transform::Rotate90, Transform::Rotate180,
                                         Transform::Rotate270};

// The one figure whose feature differs while the other three share it; -1 when there is none.
template <typename Feature> int loneIndex(const std::array<Figure, 4>& figures, Feature feature) {
    // Figure i is lone when the other three, taken cyclically, agree with one another and it
    // differs from them. The first such i is returned.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = figures[(i + 1) % 4];
        const auto& b = figures[(i + 2) % 4];
        const auto& c = figures[(i + 3) % 4];
        if (feature(a) == feature(b) && feature(b) == feature(c) && feature(figures[i]) != feature(a)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// Each stroke end and each dot is moved on its own; the order of the lists is kept.
LineDrawing transformed(const LineDrawing& drawing, Transform transform) {
    LineDrawing result;
    for (const Stroke& s : drawing.strokes) {
        result.strokes.push_back({moved(s.from, transform), moved(s.to, transform)});
    }
    for (const GridPoint& p : drawing.dots) {
        result.dots.push_back(moved(p, transform));
    }
    return result;
}

// Compares sorted copies, so order and stroke direction are ignored, but repeats count: a stroke
// listed twice does not equal the same stroke listed once.
bool sameDrawing(const LineDrawing& a, const LineDrawing& b) {
    auto strokes = [](const LineDrawing& d) {
        std::vector<Stroke> s;
        for (const Stroke& stroke : d.strokes) {
            s.push_back(normalised(stroke));
        }
        std::sort(s.begin(), s.end());
        return s;
    };
    auto dots = [](const LineDrawing& d) {
        std::vector<GridPoint> p = d.dots;
        std::sort(p.begin(), p.end());
        return p;
    };
    return strokes(a) == strokes(b) && dots(a) == dots(b);
}

// Tries only the four turns of `a`, never a mirror, so a drawing and its mirror image match only
// if some turn brings one onto the other.
bool sameUpToTurning(const LineDrawing& a, const LineDrawing& b) {
    return std::any_of(turns.begin(), turns.end(),
                       [&](Transform turn) { return sameDrawing(transformed(a, turn), b); });
}

bool dotsMatchSides(const Figure& figure) {
    return figure.dots == figure.sides;
}

std::array<std::string, 4> captionsOf(const SeriesQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const TransformQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const OddTurnQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const OddFigureQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const DifferentFigureQuestion&) {
    return letterCaptions;
}

// The next figure is stepped from the last one in the series.
int answerIndex(const SeriesQuestion& question) {
    if (!followsRule(question)) {
        return -1;
    }
    return uniqueIndexOf(question.candidates, nextInSeries(question.series.back(), question.rule));
}

// Each candidate transform is applied to the original drawing and compared with the drawing after
// `asked`. If two candidates give the same drawing, for example on a drawing with a mirror line,
// the answer is -1, and it is also -1 when none matches.
int answerIndex(const TransformQuestion& question) {
    const LineDrawing wanted = transformed(question.drawing, question.asked);
    int found = -1;
    for (std::size_t i = 0; i < question.candidates.size(); ++i) {
        if (sameDrawing(transformed(question.drawing, question.candidates[i]), wanted)) {
            if (found >= 0) {
                return -1;
            }
            found = static_cast<int>(i);
        }
    }
    return found;
}

// With three or four figures matching, the figure without a match is sought; with fewer than
// three, the figure that matches is sought. For example, {true, false, true, true} gives majority
// true, so the answer is index 1.
int answerIndex(const OddFigureQuestion& question) {
    std::array<bool, 4> matches{};
    std::transform(question.figures.begin(), question.figures.end(), matches.begin(), dotsMatchSides);
    const bool majority = std::count(matches.begin(), matches.end(), true) >= 3;
    return uniqueIndexOf(matches, !majority);
}

// A figure is odd when the other three turn into one another pairwise and it turns into none of
// them.
int answerIndex(const OddTurnQuestion& question) {
    std::array<LineDrawing, 4> drawn;
    std::transform(question.figures.begin(), question.figures.end(), drawn.begin(),
                   [&](Transform t) { return transformed(question.drawing, t); });
    std::array<bool, 4> odd{};
    for (std::size_t i = 0; i < 4; ++i) {
        bool othersTurnIntoEachOther = true;
        bool turnsIntoAnOther = false;
        for (std::size_t j = 0; j < 4; ++j) {
            if (j == i) {
                continue;
            }
            turnsIntoAnOther = turnsIntoAnOther || sameUpToTurning(drawn[i], drawn[j]);
            for (std::size_t k = j + 1; k < 4; ++k) {
                // Pairs that include figure i are skipped, so only the other three must match each
                // other.
                othersTurnIntoEachOther =
                    othersTurnIntoEachOther && (k == i || sameUpToTurning(drawn[j], drawn[k]));
            }
        }
        odd[i] = othersTurnIntoEachOther && !turnsIntoAnOther;
    }
    return uniqueIndexOf(odd, true);
}

// A different figure may stand out by several features at once. Only two different figures
// standing out return -1, and if no feature singles one out, the answer stays -1.
int answerIndex(const DifferentFigureQuestion& question) {
    const std::array<int, 4> lone{
        loneIndex(question.figures, [](const Figure& f) { return f.sides; }),
        loneIndex(question.figures, [](const Figure& f) { return f.shaded; }),
        loneIndex(question.figures, [](const Figure& f) { return f.arrowDegrees; }),
        loneIndex(question.figures, [](const Figure& f) { return f.dots; }),
    };
    int found = -1;
    for (int index : lone) {
        if (index >= 0 && found >= 0 && index != found) {
            return -1; // two figures stand out, each by a feature of its own
        }
        found = index >= 0 ? index : found;
    }
    return found;
}
