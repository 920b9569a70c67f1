/*
 * Paints the five kinds of figure-reasoning question: a series to continue, a transform of a given
 * drawing, and three odd-one-out rows. Every figure sits in a square cell cellSize pixels wide,
 * and each answer row holds four cells lettered beneath by optionLabel. Two kinds of figure are
 * drawn: a Figure, which is a circle or regular polygon with an optional arrow and a row of dots,
 * and a LineDrawing, which is strokes and dots on a grid around the cell's centre and passes
 * through transformed() before the candidate cells show it. Each question paints its instruction
 * first and lays out its cells below the height that used.
 */
#include "QuestionPainter.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cassert>
#include <numbers>

namespace {

using Style::Face;

constexpr int cellSize = 96;
constexpr int letterHeight = 20;

// Angles run clockwise from straight up, as on a clock face, because screen y grows downward: 0
// gives the top point, 90 the rightmost.
QPointF onCircle(QPointF centre, double radius, double degreesFromTop) {
    const double a = qDegreesToRadians(degreesFromTop);
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

void paintFigure(QPainter& p, const QRect& cell, const Figure& figure) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shape sits a little above the cell's middle, at 42% of its height, leaving the bottom
    // for the dots.
    const QPointF centre(cell.center().x() + 0.5, cell.top() + cell.height() * 0.42);
    const double radius = cell.width() * 0.32;
    QPainterPath shape;
    // Fewer than three sides draws a circle.
    if (figure.sides < 3) {
        shape.addEllipse(centre, radius, radius);
    } else {
        // A flat bottom edge for every polygon.
        const double start = 180.0 + 180.0 / figure.sides;
        // Starting half a side past straight down puts two vertices symmetric about the bottom: a
        // square runs 225, 315, 45, 135, so 135 and 225 share the bottom edge; a triangle's 240, 0
        // and 120 put its point at the top.
        shape.moveTo(onCircle(centre, radius, start));
        for (int i = 1; i < figure.sides; ++i) {
            shape.lineTo(onCircle(centre, radius, start + 360.0 * i / figure.sides));
        }
        shape.closeSubpath();
    }
    p.setPen(QPen(Style::slate, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(figure.shaded ? QColor(0x8E, 0x8E, 0xBC) : Style::white);
    p.drawPath(shape);
    // A negative arrowDegrees means no arrow.
    if (figure.arrowDegrees >= 0) {
        // Inside a polygon the arrow stops short of its nearest edge.
        const double room =
            figure.sides < 3 ? radius : radius * std::cos(std::numbers::pi / figure.sides) * 1.1;
        // For a square the room is cos(45°) × 1.1 ≈ 0.78 of the radius and the arrow takes 0.78 of
        // that, about 19 px in a 96-px cell; a circle's arrow reaches 0.78 of the radius.
        const QPointF tip = onCircle(centre, std::min(radius, room) * 0.78, figure.arrowDegrees);
        p.setPen(QPen(Style::gold, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, tip);
        QPainterPath head;
        head.moveTo(tip);
        // The head's back corners lie 9 px from the tip, turned 150° either side of the arrow's
        // direction, so the head points along the shaft.
        head.lineTo(onCircle(tip, 9, figure.arrowDegrees + 150));
        head.lineTo(onCircle(tip, 9, figure.arrowDegrees - 150));
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Style::gold);
        p.drawPath(head);
    }
    // Dots in a row under the figure, easy to count.
    const double dotStep = 10;
    // The dots are centred under the figure: three dots start 10 px left of centre. With no dots
    // the loop draws nothing.
    const double firstDot = centre.x() - dotStep * (figure.dots - 1) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(Style::ink);
    for (int i = 0; i < figure.dots; ++i) {
        p.drawEllipse(QPointF(firstDot + dotStep * i, cell.bottom() - 8.0), 3.2, 3.2);
    }
    p.restore();
}

void paintCell(QPainter& p, const QRect& cell, const QString& letter) {
    p.save();
    p.setPen(Style::line);
    p.setBrush(QColor(0xFB, 0xFB, 0xF8));
    p.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.restore();
    // The letter goes in a band letterHeight high, 2 px under the cell; an empty letter leaves the
    // cell bare, as the series and given cells are.
    if (!letter.isEmpty()) {
        Style::drawText(p, QRect(cell.left(), cell.bottom() + 2, cell.width(), letterHeight), Qt::AlignCenter,
                        letter, Style::font(Face::Sans, 14, true), Style::gold);
    }
}

// Four answer cells A to D in a row starting at `top`.
template <typename Paint> void paintAnswerRow(QPainter& p, const QRect& area, int top, Paint paintOne) {
    // Five equal gaps around four cells: a 545-wide area gives (545 - 384) / 5 = 32, so the cells
    // start 32, 160, 288 and 416 px in, and the division's remainder adds to the right margin.
    const int gap = (area.width() - 4 * cellSize) / 5;
    for (int i = 0; i < 4; ++i) {
        const QRect cell(area.left() + gap + i * (cellSize + gap), top, cellSize, cellSize);
        paintCell(p, cell, optionLabel(i));
        // paintOne draws inside a cell that is already framed and lettered, and gets the option's
        // index, 0 to 3.
        paintOne(cell, i);
    }
}

void paintDrawing(QPainter& p, const QRect& cell, const LineDrawing& drawing) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Grid units are a ninth of the cell, counted from its centre, so points within 4.5 units
    // either way stay inside: a 96-px cell gives about 10.7 px a unit.
    const double unit = cell.width() / 9.0;
    const QPointF centre = QRectF(cell).center();
    auto at = [&](GridPoint g) { return QPointF(centre.x() + g.x * unit, centre.y() + g.y * unit); };
    p.setPen(QPen(Style::slate, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Stroke& s : drawing.strokes) {
        p.drawLine(at(s.from), at(s.to));
    }
    // The gold dots go on after the strokes, so they lie on top of them.
    p.setPen(Qt::NoPen);
    p.setBrush(Style::gold);
    for (const GridPoint& d : drawing.dots) {
        p.drawEllipse(at(d), 4.5, 4.5);
    }
    p.restore();
}

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const SeriesQuestion& question) {
    const int used =
        paintInstruction(p, area, QStringLiteral("Which answer figure comes next in the series?"));
    // The given figures plus one cell for the question mark, spaced by the answer row's rule with
    // count + 1 gaps: four figures and the mark in 545 px leave (545 - 480) / 6 = 10 px.
    const int count = static_cast<int>(question.series.size()) + 1;
    const int gap = (area.width() - count * cellSize) / (count + 1);
    const int top = area.top() + used + 4;
    for (int i = 0; i < count; ++i) {
        const QRect cell(area.left() + gap + i * (cellSize + gap), top, cellSize, cellSize);
        paintCell(p, cell, QString());
        // Every cell but the last shows a figure of the series; the last holds the question mark.
        if (i + 1 < count) {
            paintFigure(p, cell, question.series[static_cast<std::size_t>(i)]);
        } else {
            Style::drawText(p, cell, Qt::AlignCenter, QStringLiteral("?"), Style::font(Face::Sans, 40, true),
                            Style::gold);
        }
    }
    // The answer block starts 10 px below the series: an 18-px heading, then the four candidates
    // 20 px down, read by index 0 to 3, so candidates must hold four figures.
    const int answersTop = top + cellSize + 10;
    Style::drawText(p, QRect(area.left() + 6, answersTop, area.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Answer figures"), Style::font(Face::Sans, 12, true), Style::muted);
    paintAnswerRow(p, area, answersTop + 20, [&](const QRect& cell, int i) {
        paintFigure(p, cell, question.candidates[static_cast<std::size_t>(i)]);
    });
}

namespace {

QString transformInstruction(Transform asked) {
    switch (asked) {
    case Transform::Identity:
        return QStringLiteral("Which answer figure is exactly the same as the given figure?");
    case Transform::MirrorLeftRight:
        return QStringLiteral(
            "Which answer figure is the mirror image of the given figure in the mirror line?");
    case Transform::Rotate90:
        return QStringLiteral("Which answer figure is the given figure turned a quarter turn clockwise?");
    // Any other transform fails the assertion; with assertions compiled out the instruction is
    // empty.
    default:
        assert(false && "no question asks for this transform");
        return {};
    }
}

// What stands beside the given figure: the mirror line, or the quarter turn it asks for.
void paintTransformSign(QPainter& p, const QRect& given, Transform asked) {
    // beside starts 8 px right of the given cell and is as tall as it; Identity draws nothing
    // there.
    const QRect beside(given.right() + 8, given.top(), 200, given.height());
    if (asked == Transform::MirrorLeftRight) {
        p.save();
        p.setPen(QPen(Style::gold, 2, Qt::DashLine));
        // The dashed line stands 22 px right of the cell and a few pixels taller than it; its
        // label starts 8 px beyond the line.
        const int mirrorX = given.right() + 22;
        p.drawLine(mirrorX, given.top() - 2, mirrorX, given.bottom() + 3);
        p.restore();
        Style::drawText(p, beside.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("mirror line"), Style::font(Face::Sans, 12, true), Style::gold);
    } else if (asked == Transform::Rotate90) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // A 36-px circle whose quarter arc ends at its rightmost point, where the arrowhead points
        // down, the way a clockwise turn moves at three o'clock.
        const QRectF circle(beside.left() + 12, beside.center().y() - 18, 36, 36);
        p.setPen(QPen(Style::gold, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(circle, 90 * 16, -90 * 16); // a quarter circle from twelve to three o'clock
        const QPointF tip(circle.right(), circle.center().y());
        QPainterPath head;
        head.moveTo(tip + QPointF(0, 6));
        head.lineTo(tip + QPointF(-6, -3));
        head.lineTo(tip + QPointF(6, -3));
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Style::gold);
        p.drawPath(head);
        p.restore();
        Style::drawText(p, beside.adjusted(60, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("90\u00B0 clockwise"), Style::font(Face::Sans, 12, true), Style::gold);
    }
}

// Four figures in a row, centred in the room below the instruction.
template <typename Paint>
void paintFourFigures(QPainter& p, const QRect& area, const QString& instruction, Paint paintOne) {
    const int used = paintInstruction(p, area, instruction);
    // The space under the instruction is split evenly above and below the cell and its letter
    // band: a 310-high area with 40 px used gives (310 - 40 - 96 - 20) / 2 = 77 px.
    const int top = area.top() + used + (area.height() - used - cellSize - letterHeight) / 2;
    paintAnswerRow(p, area, top, paintOne);
}

} // namespace

void paintQuestion(QPainter& p, const QRect& area, const TransformQuestion& question) {
    const int used = paintInstruction(p, area, transformInstruction(question.asked));
    const int top = area.top() + used + 2;
    // The given figure stands 150 px in, and its label is right-aligned in the 136 px before it,
    // ending 8 px short of the cell.
    const QRect given(area.left() + 150, top, cellSize, cellSize);
    paintCell(p, given, QString());
    paintDrawing(p, given, question.drawing);
    Style::drawText(p, QRect(area.left() + 6, top, 136, cellSize), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Given figure"), Style::font(Face::Sans, 12, true), Style::muted);
    paintTransformSign(p, given, question.asked);
    // Each candidate is the given drawing put through that candidate's transform, so what the
    // answer cells show depends on transformed().
    paintAnswerRow(p, area, top + cellSize + 12, [&](const QRect& cell, int i) {
        paintDrawing(p, cell,
                     transformed(question.drawing, question.candidates[static_cast<std::size_t>(i)]));
    });
}

void paintQuestion(QPainter& p, const QRect& area, const OddTurnQuestion& question) {
    paintFourFigures(p, area,
                     QStringLiteral("Three of these figures are one figure turned round in its plane. Which "
                                    "figure is not?"),
                     [&](const QRect& cell, int i) {
                         // All four are the same drawing, each put through its own transform from
                         // figures.
                         paintDrawing(
                             p, cell,
                             transformed(question.drawing, question.figures[static_cast<std::size_t>(i)]));
                     });
}

void paintQuestion(QPainter& p, const QRect& area, const DifferentFigureQuestion& question) {
    paintFourFigures(p, area, QStringLiteral("Which figure is different from the other three?"),
                     [&](const QRect& cell, int i) {
                         // The different-figure and odd-figure questions differ only in their
                         // instruction; both show four Figures.
                         paintFigure(p, cell, question.figures[static_cast<std::size_t>(i)]);
                     });
}

void paintQuestion(QPainter& p, const QRect& area, const OddFigureQuestion& question) {
    paintFourFigures(p, area,
                     QStringLiteral("Three of these figures share a rule. Which figure does not belong to "
                                    "the group?"),
                     [&](const QRect& cell, int i) {
                         paintFigure(p, cell, question.figures[static_cast<std::size_t>(i)]);
                     });
}
