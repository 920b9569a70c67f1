/*
 * Holds the poster's text and draws its four sections from it. PosterText builds every title,
 * table row and line, so the drawing and any check of the text read the same strings. Each draw
 * function first calls drawSection, which paints a panel with a heading band and returns the body
 * inside it. The two tables go through drawHalves, which splits the twenty data rows into two
 * side-by-side tables that each repeat the header. The two text sections go through drawLines.
 */
#include "PosterSections.h"

#include "Style.h"

#include <QPainter>
#include <QStringList>

namespace {

using Style::Face;

constexpr int bandHeight = 16;
constexpr int rowHeight = 11;
constexpr int tableLast = 20; // the tables run from 1 to this

QRect drawSection(QPainter& p, const QRect& rect, const QString& title) {
    Style::drawPanel(p, rect, bandHeight, title, Style::white, 11);
    // The body sits 4 pixels in from each side, 2 below the heading band and 2 above the bottom
    // edge.
    return rect.adjusted(4, bandHeight + 2, -4, -2);
}

// Rows of cells in columns that start at the given offsets; the first row is a header.
void drawTable(QPainter& p, QPoint at, const QList<int>& columns, const QList<QStringList>& rows) {
    for (int r = 0; r < rows.size(); ++r) {
        const int y = at.y() + r * rowHeight;
        // Shades the second, fourth and later data rows; the header (row 0) is never shaded.
        // columns.back() serves as the whole table's width.
        if (r > 0 && r % 2 == 0) {
            p.fillRect(QRect(at.x(), y, columns.back(), rowHeight), QColor(0xF3, 0xF3, 0xEC));
        }
        for (int c = 0; c < rows.at(r).size(); ++c) {
            // `columns` needs one more offset than a row has cells, since each cell runs to the
            // next offset less a 3-pixel gap: with {0, 22, 58, 112, 176}, cell 1 starts at 22 and
            // is 33 wide.
            const QRect cell(at.x() + columns.at(c), y, columns.at(c + 1) - columns.at(c) - 3, rowHeight);
            // The header is bold gold, the first column bold slate, and other cells plain ink.
            Style::drawText(p, cell, Qt::AlignRight | Qt::AlignVCenter, rows.at(r).at(c),
                            Style::font(Face::SansCondensed, 11, r == 0 || c == 0),
                            r == 0 ? Style::gold : (c == 0 ? Style::slate : Style::ink));
        }
    }
}

void drawLines(QPainter& p, const QRect& rect, const QStringList& lines, int lineHeight) {
    int y = rect.top();
    for (const QString& line : lines) {
        Style::drawText(p, QRect(rect.left() + 2, y, rect.width() - 4, lineHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, line, Style::font(Face::SansCondensed, 11),
                        Style::ink);
        // Each line gets a fixed slot of `lineHeight` rows, drawn one under another from the
        // rect's top.
        y += lineHeight;
    }
}

// A table of rows 1 to 20 in two halves side by side, each under the header row; `inset` from
// the left of each half.
void drawHalves(QPainter& p, const QRect& body, QPoint inset, const QList<int>& columns,
                const QList<QStringList>& rows) {
    // With 21 rows (header plus 1 to 20), perHalf is 10: the left half shows rows 1–10 and the
    // right half rows 11–20, each under its own copy of the header.
    const qsizetype perHalf = (rows.size() - 1) / 2;
    for (qsizetype half = 0; half < 2; ++half) {
        const QList<QStringList> shown =
            QList<QStringList>{rows.front()} + rows.mid(1 + half * perHalf, perHalf);
        // The right half starts at the body's horizontal middle; `inset` shifts both halves alike.
        drawTable(p, body.topLeft() + QPoint(int(half) * (body.width() / 2), 0) + inset, columns, shown);
    }
}

} // namespace

QString percentOfInverse(int n) {
    // Rounds to two decimals, then trims trailing zeros and a bare point: n = 8 gives "12.50" →
    // "12.5", n = 1 gives "100.00" → "100", and n = 3 stays "33.33".
    QString text = QString::number(100.0 / n, 'f', 2);
    // Trimming only while a point remains keeps whole numbers such as "100" from losing their own
    // zeros.
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.')))) {
        text.chop(1);
    }
    return text;
}

namespace PosterText {

QString title(Section section) {
    switch (section) {
    case Section::Inverses:
        return QStringLiteral("Inverses of 1 to 20");
    case Section::SquaresAndCubes:
        return QStringLiteral("Squares & Cubes");
    case Section::Percentages:
        return QStringLiteral("Percentages");
    case Section::CheatSheet:
        return QStringLiteral("Cheat Sheet");
    }
    // Reached only for a value outside the enum's four cases.
    return {};
}

QList<QStringList> inverseRows() {
    QList<QStringList> rows{
        {QStringLiteral("n"), QStringLiteral("1/n"), QStringLiteral("decimal"), QStringLiteral("per cent")}};
    for (int n = 1; n <= tableLast; ++n) {
        // The decimal column has four places (1/7 → "0.1429"); the per cent column adds a sign to
        // percentOfInverse's text.
        rows.append({QString::number(n), QStringLiteral("1/%1").arg(n), QString::number(1.0 / n, 'f', 4),
                     percentOfInverse(n) + QLatin1Char('%')});
    }
    return rows;
}

QList<QStringList> squaresAndCubesRows() {
    QList<QStringList> rows{{QStringLiteral("n"), QStringLiteral("n²"), QStringLiteral("n³")}};
    for (int n = 1; n <= tableLast; ++n) {
        // The largest cube, 20³ = 8000, fits easily in int.
        rows.append({QString::number(n), QString::number(n * n), QString::number(n * n * n)});
    }
    return rows;
}

QStringList percentageLines() {
    return {QStringLiteral("1/2 = 50%      1/3 = 33.33%"),
            QStringLiteral("1/4 = 25%      2/3 = 66.67%"),
            QStringLiteral("3/4 = 75%      1/6 = 16.67%"),
            QStringLiteral("1/8 = 12.5%    3/8 = 37.5%"),
            QStringLiteral("5/8 = 62.5%    7/8 = 87.5%"),
            QStringLiteral("x% of y  =  y% of x"),
            QStringLiteral("Up a%, then up b%: a + b + ab/100"),
            QStringLiteral("Up r%, then down r%: − r²/100 %"),
            QStringLiteral("Change % = (new − old) / old × 100"),
            QStringLiteral("Up 25% is undone by down 20%")};
}

QStringList cheatSheetLines() {
    return {QStringLiteral("(a + b)² = a² + 2ab + b²"),
            QStringLiteral("a² − b² = (a + b)(a − b)"),
            QStringLiteral("Ends in 5: 65² = 6×7 | 25 = 4225"),
            QStringLiteral("1 + 2 + … + n = n(n + 1)/2"),
            QStringLiteral("×5 = ×10 ÷ 2;   ×25 = ×100 ÷ 4"),
            QStringLiteral("×11: 43 × 11 = 4 | 4+3 | 3 = 473"),
            QStringLiteral("n ÷3 (÷9) if its digit sum ÷3 (÷9)"),
            QStringLiteral("n ÷4 if its last two digits ÷4")};
}

// These samples are written out by hand rather than taken from the rows, so they must be kept in
// step with the tables and lines they quote.
Note firstScreenNote(Section section) {
    switch (section) {
    case Section::Inverses:
        return {QStringLiteral("1/1 to 1/20 in three forms."), QStringLiteral("1/7 = 0.1429 = 14.29%")};
    case Section::SquaresAndCubes:
        return {QStringLiteral("Squares and cubes of 1 to 20."),
                QStringLiteral("13² = 169     17² = 289     7³ = 343")};
    case Section::Percentages:
        return {QStringLiteral("Fractions as percentages; changes."), QStringLiteral("3/8 = 37.5%")};
    case Section::CheatSheet:
        return {QStringLiteral("Shortcuts for squaring, multiplying, dividing."),
                QStringLiteral("65² = 6×7 | 25 = 4225")};
    }
    return {};
}

} // namespace PosterText

void drawInverses(QPainter& p, const QRect& rect) {
    const QRect body = drawSection(p, rect, PosterText::title(PosterText::Section::Inverses));
    // Five offsets for four columns; the last, 176, is the table's width, and the 2-pixel inset
    // moves both halves right.
    drawHalves(p, body, QPoint(2, 0), {0, 22, 58, 112, 176}, PosterText::inverseRows());
}

void drawSquaresAndCubes(QPainter& p, const QRect& rect) {
    const QRect body = drawSection(p, rect, PosterText::title(PosterText::Section::SquaresAndCubes));
    drawHalves(p, body, QPoint(0, 0), {0, 20, 50, 88}, PosterText::squaresAndCubesRows());
}

void drawPercentages(QPainter& p, const QRect& rect) {
    const QRect body = drawSection(p, rect, PosterText::title(PosterText::Section::Percentages));
    drawLines(p, body, PosterText::percentageLines(), 13);
}

void drawCheatSheet(QPainter& p, const QRect& rect) {
    const QRect body = drawSection(p, rect, PosterText::title(PosterText::Section::CheatSheet));
    const int half = body.width() / 2;
    const QStringList lines = PosterText::cheatSheetLines();
    // Eight lines give four to each column; with an odd count, the extra line would go to the
    // right column.
    const qsizetype left = lines.size() / 2;
    drawLines(p, QRect(body.left(), body.top(), half, body.height()), lines.first(left), 13);
    drawLines(p, QRect(body.left() + half, body.top(), half, body.height()), lines.sliced(left), 13);
}
