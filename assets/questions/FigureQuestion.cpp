/*
 * Checks and answers three kinds of figure question. For series, nextInSeries applies the rule's
 * steps to one figure, followsRule checks each neighbouring pair, and answerIndex looks among the
 * candidates for the predicted next figure. For mirror questions, drawings are moved by a
 * Transform and compared as sorted, direction-free strokes and dots. For odd-figure questions,
 * each figure is tested for as many dots as sides.
 */
#include "FigureQuestion.h"

#include "OptionLetters.h"

#include <algorithm>

// Sides and dots take their steps unbounded. The arrow turns only when there is one, wrapped by
// the modulo: for example, 300 + 90 gives 30.
Figure nextInSeries(const Figure& figure, const SeriesRule& rule) {
    Figure next = figure;
    next.sides += rule.sidesStep;
    if (next.arrowDegrees >= 0) {
        next.arrowDegrees = (next.arrowDegrees + rule.arrowStep) % 360;
    }
    next.dots += rule.dotsStep;
    // The toggle flips the incoming figure's shading, so shading alternates along a series.
    next.shaded = rule.toggleShade ? !figure.shaded : figure.shaded;
    return next;
}

// The series must be non-empty. A single figure passes, since the loop never runs.
bool followsRule(const SeriesQuestion& question) {
    for (std::size_t i = 1; i < question.series.size(); ++i) {
        if (!(nextInSeries(question.series[i - 1], question.rule) == question.series[i])) {
            return false;
        }
    }
    return !question.series.empty();
}

namespace {

GridPoint moved(GridPoint p, Transform transform) {
    switch (transform) {
    case Transform::Identity:
        return p;
    case Transform::MirrorLeftRight:
        return {-p.x, p.y};
    case Transform::MirrorUpDown:
        return {p.x, -p.y};
    // For example, (1,0), pointing right, becomes (0,1), pointing down.
    case Transform::Rotate90: // clockwise, with y pointing down
        return {-p.y, p.x};
    case Transform::Rotate180:
        return {-p.x, -p.y};
    case Transform::Rotate270:
        return {p.y, -p.x};
    }
    return p;
}

// Strokes drawn either way then compare equal: (2,1)→(0,0) becomes (0,0)→(2,1), by the defaulted
// x-then-y ordering.
Stroke normalised(Stroke s) {
    if (s.to < s.from) {
        std::swap(s.from, s.to);
    }
    return s;
}

} // namespace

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

// Order and stroke direction are ignored, but duplicates still count: two equal strokes do not
// match one.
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

bool dotsMatchSides(const Figure& figure) {
    return figure.dots == figure.sides;
}

std::array<std::string, 4> captionsOf(const SeriesQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const MirrorQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const OddFigureQuestion&) {
    return letterCaptions;
}

int answerIndex(const SeriesQuestion& question) {
    if (!followsRule(question)) {
        return -1;
    }
    return uniqueIndexOf(question.candidates, nextInSeries(question.series.back(), question.rule));
}

// A candidate is right when its transform of the drawing equals the left-right mirror. A second
// match returns -1, and so does no match.
int answerIndex(const MirrorQuestion& question) {
    const LineDrawing mirror = transformed(question.drawing, Transform::MirrorLeftRight);
    int found = -1;
    for (std::size_t i = 0; i < question.candidates.size(); ++i) {
        if (sameDrawing(transformed(question.drawing, question.candidates[i]), mirror)) {
            if (found >= 0) {
                return -1;
            }
            found = static_cast<int>(i);
        }
    }
    return found;
}

// With at least three of four matching, the odd one is the figure that does not match. For
// example, {true,false,true,true} gives majority true and looks for false, at index 1.
int answerIndex(const OddFigureQuestion& question) {
    std::array<bool, 4> matches{};
    std::transform(question.figures.begin(), question.figures.end(), matches.begin(), dotsMatchSides);
    const bool majority = std::count(matches.begin(), matches.end(), true) >= 3;
    return uniqueIndexOf(matches, !majority);
}
