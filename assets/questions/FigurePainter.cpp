#include "QuestionPainter.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

using Style::Face;

constexpr int cellSize = 96;
constexpr int letterHeight = 20;

QPointF onCircle(QPointF centre, double radius, double degreesFromTop) {
    const double a = qDegreesToRadians(degreesFromTop);
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

void paintFigure(QPainter& p, const QRect& cell, const Figure& figure) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(cell.center().x() + 0.5, cell.top() + cell.height() * 0.42);
    const double radius = cell.width() * 0.32;
    QPainterPath shape;
    if (figure.sides < 3) {
        shape.addEllipse(centre, radius, radius);
    } else {
        // A flat bottom edge for every polygon.
        const double start = 180.0 + 180.0 / figure.sides;
        shape.moveTo(onCircle(centre, radius, start));
        for (int i = 1; i < figure.sides; ++i) {
            shape.lineTo(onCircle(centre, radius, start + 360.0 * i / figure.sides));
        }
        shape.closeSubpath();
    }
    p.setPen(QPen(Style::slate, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(figure.shaded ? QColor(0x8E, 0x8E, 0xBC) : Style::white);
    p.drawPath(shape);
    if (figure.arrowDegrees >= 0) {
        const QPointF tip = onCircle(centre, radius * 0.78, figure.arrowDegrees);
        p.setPen(QPen(Style::gold, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, tip);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(onCircle(tip, 9, figure.arrowDegrees + 150));
        head.lineTo(onCircle(tip, 9, figure.arrowDegrees - 150));
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Style::gold);
        p.drawPath(head);
    }
    // Dots in a row under the figure, easy to count.
    const double dotStep = 10;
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
    if (!letter.isEmpty()) {
        Style::drawText(p, QRect(cell.left(), cell.bottom() + 2, cell.width(), letterHeight), Qt::AlignCenter,
                        letter, Style::font(Face::Sans, 14, true), Style::gold);
    }
}

// Four answer cells A to D in a row starting at `top`.
template <typename Paint> void paintAnswerRow(QPainter& p, const QRect& area, int top, Paint paintOne) {
    const int gap = (area.width() - 4 * cellSize) / 5;
    for (int i = 0; i < 4; ++i) {
        const QRect cell(area.left() + gap + i * (cellSize + gap), top, cellSize, cellSize);
        paintCell(p, cell, optionLabel(i));
        paintOne(cell, i);
    }
}

void paintDrawing(QPainter& p, const QRect& cell, const LineDrawing& drawing) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double unit = cell.width() / 9.0;
    const QPointF centre = QRectF(cell).center();
    auto at = [&](GridPoint g) { return QPointF(centre.x() + g.x * unit, centre.y() + g.y * unit); };
    p.setPen(QPen(Style::slate, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Stroke& s : drawing.strokes) {
        p.drawLine(at(s.from), at(s.to));
    }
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
    const int count = static_cast<int>(question.series.size()) + 1;
    const int gap = (area.width() - count * cellSize) / (count + 1);
    const int top = area.top() + used + 4;
    for (int i = 0; i < count; ++i) {
        const QRect cell(area.left() + gap + i * (cellSize + gap), top, cellSize, cellSize);
        paintCell(p, cell, QString());
        if (i + 1 < count) {
            paintFigure(p, cell, question.series[static_cast<std::size_t>(i)]);
        } else {
            Style::drawText(p, cell, Qt::AlignCenter, QStringLiteral("?"), Style::font(Face::Sans, 40, true),
                            Style::gold);
        }
    }
    const int answersTop = top + cellSize + 10;
    Style::drawText(p, QRect(area.left() + 6, answersTop, area.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Answer figures"), Style::font(Face::Sans, 12, true), Style::muted);
    paintAnswerRow(p, area, answersTop + 20, [&](const QRect& cell, int i) {
        paintFigure(p, cell, question.candidates[static_cast<std::size_t>(i)]);
    });
}

void paintQuestion(QPainter& p, const QRect& area, const MirrorQuestion& question) {
    const int used = paintInstruction(
        p, area,
        QStringLiteral("Which answer figure is the mirror image of the given figure in the mirror line?"));
    const int top = area.top() + used + 2;
    const QRect given(area.left() + 150, top, cellSize, cellSize);
    paintCell(p, given, QString());
    paintDrawing(p, given, question.drawing);
    Style::drawText(p, QRect(area.left() + 6, top, 136, cellSize), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Given figure"), Style::font(Face::Sans, 12, true), Style::muted);
    p.save();
    p.setPen(QPen(Style::gold, 2, Qt::DashLine));
    const int mirrorX = given.right() + 22;
    p.drawLine(mirrorX, top - 2, mirrorX, top + cellSize + 2);
    p.restore();
    Style::drawText(p, QRect(mirrorX + 8, top, 120, cellSize), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("mirror line"), Style::font(Face::Sans, 12, true), Style::gold);
    paintAnswerRow(p, area, top + cellSize + 12, [&](const QRect& cell, int i) {
        paintDrawing(p, cell,
                     transformed(question.drawing, question.candidates[static_cast<std::size_t>(i)]));
    });
}

void paintQuestion(QPainter& p, const QRect& area, const OddFigureQuestion& question) {
    const int used = paintInstruction(p, area,
                                      QStringLiteral("Three of these figures share a rule. Which figure "
                                                     "does not belong to the group?"));
    const int top = area.top() + used + (area.height() - used - cellSize - letterHeight) / 2;
    const int size = cellSize;
    paintAnswerRow(p, area, top, [&](const QRect& cell, int i) {
        paintFigure(p, QRect(cell.topLeft(), QSize(size, size)),
                    question.figures[static_cast<std::size_t>(i)]);
    });
}
