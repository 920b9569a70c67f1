// The charts the window draws at run time: every kind drawn at one and two device pixels to a pixel,
// bars at the heights of their figures, a table's figures each in its own cell, and names too long
// for their place kept inside it.
#include "ChartDrawing.h"

#include <QImage>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Chart::Kind)

namespace {

// The size of the question picture box the window shows a chart in.
constexpr QSize boxSize(549, 311);

Chart sample(Chart::Kind kind) {
    Chart chart;
    chart.kind = kind;
    chart.title = "Sales of a shop, 2019 to 2023";
    chart.unit = "lakh rupees";
    chart.categories = {"2019", "2020", "2021", "2022", "2023"};
    chart.series = {{"Pens", {41, 35, 52, 47, 59}}};
    if (kind == Chart::Kind::Table) {
        chart.series.push_back({"Books", {20, 64, 38, 71, 55}});
        chart.series.push_back({"Bags", {12, 18, 90, 33, 26}});
    }
    return chart;
}

QImage drawn(const Chart& chart, qreal ratio = 1, const QString& stem = QString()) {
    return ChartDrawing::picture(chart, stem, boxSize, ratio).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel in which the two pictures differ; empty when none.
QRect difference(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] != rb[x]) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

int inkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            inked += qGray(row[x]) < 200 ? 1 : 0;
        }
    }
    return inked;
}

// A bar's slate, from its lighter left edge to its darker right one; grid lines are grey.
bool barColour(QRgb pixel) {
    return qBlue(pixel) - qRed(pixel) > 30 && qRed(pixel) < 0x60;
}

// How many rows of bar colour stand at column x, counted up from the lowest.
int barHeight(const QImage& image, int x) {
    int bottom = image.height() - 1;
    while (bottom > 0 && !barColour(image.pixel(x, bottom))) {
        --bottom;
    }
    int top = bottom;
    while (top > 0 && barColour(image.pixel(x, top - 1))) {
        --top;
    }
    return bottom - top + 1;
}

} // namespace

class ChartDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindDrawsAtBothRatios_data();
    void everyKindDrawsAtBothRatios();
    void barsStandAtTheHeightsOfTheirFigures();
    void figuresShowAsWholeNumbers();
    void eachTableFigureIsInItsOwnCell();
    void longNamesStayInTheirPlaces_data();
    void longNamesStayInTheirPlaces();
    void theQuestionStandsAboveTheChart();
    void highestFigureStandsUnderTheTitle_data();
    void highestFigureStandsUnderTheTitle();
    void shortPlaceKeepsTitleAndNoteClear_data();
    void shortPlaceKeepsTitleAndNoteClear();
};

void ChartDrawingTest::everyKindDrawsAtBothRatios_data() {
    QTest::addColumn<Chart::Kind>("kind");
    QTest::addColumn<qreal>("ratio");
    const std::pair<const char*, Chart::Kind> kinds[] = {{"bar", Chart::Kind::Bar},
                                                         {"line", Chart::Kind::Line},
                                                         {"pie", Chart::Kind::Pie},
                                                         {"table", Chart::Kind::Table}};
    for (const auto& [name, kind] : kinds) {
        QTest::addRow("%s 1x", name) << kind << qreal(1);
        QTest::addRow("%s 2x", name) << kind << qreal(2);
    }
}

// At two device pixels to a pixel the chart is drawn afresh on twice the pixels, in the same places.
void ChartDrawingTest::everyKindDrawsAtBothRatios() {
    QFETCH(Chart::Kind, kind);
    QFETCH(qreal, ratio);
    const QImage image = drawn(sample(kind), ratio);
    QCOMPARE(image.size(), boxSize * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.deviceIndependentSize().toSize(), boxSize);
    const int pixels = image.width() * image.height();
    QVERIFY2(inkedPixels(image) > pixels / 100, "the chart draws next to nothing");
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    if (ratio > 1) {
        // Shrunk back to one pixel a pixel it is the chart drawn at 1x, give or take the edges' smoothing.
        const QImage once = drawn(sample(kind));
        const QImage shrunk = image.scaled(boxSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double spread = 0;
        for (int y = 0; y < once.height(); ++y) {
            for (int x = 0; x < once.width(); ++x) {
                spread += std::abs(qGray(once.pixel(x, y)) - qGray(shrunk.pixel(x, y)));
            }
        }
        QVERIFY2(spread / (once.width() * once.height()) < 6, qPrintable(QString::number(spread)));
        QVERIFY(inkedPixels(image) > inkedPixels(once) * 3);
    }
}

void ChartDrawingTest::barsStandAtTheHeightsOfTheirFigures() {
    Chart chart;
    chart.kind = Chart::Kind::Bar;
    chart.categories = {"A", "B", "C"};
    chart.series = {{"sales", {10, 20, 40}}};
    const QImage image = drawn(chart);
    // Each bar's middle column, found by its colour along a row just above the axis.
    std::vector<int> middles;
    const int row = image.height() - 40;
    for (int x = 0, start = -1; x < image.width(); ++x) {
        const bool in = barColour(image.pixel(x, row));
        if (in && start < 0) {
            start = x;
        } else if (!in && start >= 0) {
            middles.push_back((start + x) / 2);
            start = -1;
        }
    }
    QCOMPARE(middles.size(), std::size_t(3));
    const int h10 = barHeight(image, middles[0]);
    QVERIFY(h10 > 10);
    QVERIFY(std::abs(barHeight(image, middles[1]) - 2 * h10) <= 2);
    QVERIFY(std::abs(barHeight(image, middles[2]) - 4 * h10) <= 4);
    // The axis runs to the step above the highest figure, so the highest bar falls short of the top.
    QVERIFY(barHeight(image, middles[2]) < image.height() - 60);
}

// A stray fraction is rounded as the figure is shown; the rounding is what the question is about.
void ChartDrawingTest::figuresShowAsWholeNumbers() {
    for (const Chart::Kind kind : {Chart::Kind::Bar, Chart::Kind::Pie, Chart::Kind::Table}) {
        Chart fraction = sample(kind);
        fraction.series[0].values[1] = 35.2;
        QCOMPARE(drawn(fraction), drawn(sample(kind)));
        fraction.series[0].values[1] = 35.7;
        QVERIFY(drawn(fraction) != drawn(sample(kind)));
    }
}

// Changing one figure changes its cell alone: the cells of a row stand left to right, and the rows
// of a column top to bottom, none overlapping another.
void ChartDrawingTest::eachTableFigureIsInItsOwnCell() {
    const Chart table = sample(Chart::Kind::Table);
    const QImage original = drawn(table);
    std::vector<std::vector<QRect>> cells(table.series.size());
    for (std::size_t r = 0; r < table.series.size(); ++r) {
        for (std::size_t c = 0; c < table.categories.size(); ++c) {
            Chart changed = table;
            changed.series[r].values[c] = 888;
            cells[r].push_back(difference(original, drawn(changed)));
            QVERIFY2(!cells[r][c].isEmpty(), "a figure of the table is not drawn");
        }
    }
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (c > 0) {
                QVERIFY(cells[r][c - 1].right() < cells[r][c].left());
            }
            if (r > 0) {
                QVERIFY(cells[r - 1][c].bottom() < cells[r][c].top());
                // the same column: the two cells share columns of pixels
                QVERIFY(cells[r - 1][c].left() <= cells[r][c].right() &&
                        cells[r][c].left() <= cells[r - 1][c].right());
            }
        }
    }
}

void ChartDrawingTest::longNamesStayInTheirPlaces_data() {
    QTest::addColumn<Chart::Kind>("kind");
    QTest::addRow("bar") << Chart::Kind::Bar;
    QTest::addRow("line") << Chart::Kind::Line;
    QTest::addRow("pie") << Chart::Kind::Pie;
    QTest::addRow("table") << Chart::Kind::Table;
}

// A long name is drawn smaller or cut short, never over its neighbour's place or off the picture.
void ChartDrawingTest::longNamesStayInTheirPlaces() {
    QFETCH(Chart::Kind, kind);
    const Chart chart = sample(kind);
    const QImage original = drawn(chart);
    const std::string longName = "Extraordinarily long category name";
    std::vector<QRect> places;
    for (std::size_t c = 0; c < chart.categories.size(); ++c) {
        Chart longer = chart;
        longer.categories[c] = longName;
        places.push_back(difference(original, drawn(longer)));
        QVERIFY(!places.back().isEmpty());
    }
    // Names side by side keep a gap between them; cut off at their places' ends, they would touch.
    for (std::size_t c = 1; c < places.size(); ++c) {
        const int gap = kind == Chart::Kind::Pie ? places[c].top() - places[c - 1].bottom()
                                                 : places[c].left() - places[c - 1].right();
        QVERIFY2(gap > 4, qPrintable(QStringLiteral("names %1 and %2 touch").arg(c - 1).arg(c)));
    }
    Chart longTitle = chart;
    longTitle.title =
        "The sales of a shop in the middle of the market, pens, books and bags, 2019 to 2023, in full";
    const QRect title = difference(original, drawn(longTitle));
    QVERIFY(title.left() > 0);
    QVERIFY(title.right() < boxSize.width() - 1);
    Chart longUnit = chart;
    longUnit.unit = "thousands of rupees of the old series, before the change of base year";
    const QRect unit = difference(original, drawn(longUnit));
    QVERIFY(!unit.isEmpty());
    QVERIFY(unit.top() > 0 && unit.bottom() < boxSize.height() - 1);
}

// The question's text takes the top rows, wrapped, and the chart moves down below it.
void ChartDrawingTest::theQuestionStandsAboveTheChart() {
    const Chart chart = sample(Chart::Kind::Bar);
    const QString stem =
        QStringLiteral("What is the difference between the sales in 2019 and in 2023 (in lakh "
                       "rupees)?");
    const QImage alone = drawn(chart);
    const QImage asked = drawn(chart, 1, stem);
    QVERIFY(alone != asked);
    // The first inked row: the title alone, the question's first line above it when asked.
    const auto firstInkedRow = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    return y;
                }
            }
        }
        return -1;
    };
    QVERIFY(firstInkedRow(asked) < firstInkedRow(alone));
    const QImage shown = questionChart(chart, boxSize, 2).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, drawn(chart, 2));
}

void ChartDrawingTest::highestFigureStandsUnderTheTitle_data() {
    QTest::addColumn<Chart::Kind>("kind");
    QTest::addRow("bar") << Chart::Kind::Bar;
    QTest::addRow("line") << Chart::Kind::Line;
}

// A figure just under the axis's top, in a chart pressed down by a question of two lines: its label
// over the bar or point stays clear of the title's text, which shows as it does over low figures.
void ChartDrawingTest::highestFigureStandsUnderTheTitle() {
    QFETCH(Chart::Kind, kind);
    const QString stem =
        QStringLiteral("By how much did the highest sales exceed the lowest (in lakh rupees)?");
    Chart low = sample(kind);
    low.title = "Sales of a shop, 2020 to 2024";
    low.categories = {"2020", "2021", "2022", "2023", "2024"};
    low.series = {{"Sales", {10, 12, 11, 9, 10}}};
    Chart untitled = low;
    untitled.title.clear();
    const QImage lowDrawn = drawn(low, 1, stem);
    const QRect title = difference(lowDrawn, drawn(untitled, 1, stem)).adjusted(-2, -2, 2, 2);
    QVERIFY(!title.isEmpty());
    Chart high = low;
    high.series = {{"Sales", {33, 89, 52, 99, 20}}};
    QCOMPARE(drawn(high, 1, stem).copy(title), lowDrawn.copy(title));
}

void ChartDrawingTest::shortPlaceKeepsTitleAndNoteClear_data() {
    QTest::addColumn<Chart::Kind>("kind");
    QTest::addRow("pie") << Chart::Kind::Pie;
    QTest::addRow("table") << Chart::Kind::Table;
}

// In the review's shorter place, under a question of two lines, a pie's legend or a table closes up:
// the title shows as it does over a chart of one row, and the unit's note stays inside the picture.
void ChartDrawingTest::shortPlaceKeepsTitleAndNoteClear() {
    QFETCH(Chart::Kind, kind);
    const QSize reviewPlace(535, 200);
    const QString stem =
        QStringLiteral("What is the average sales of Hatchbacks over the 5 years (in cars)?");
    auto draw = [&](const Chart& chart) {
        return ChartDrawing::picture(chart, stem, reviewPlace, 1).convertToFormat(QImage::Format_RGB32);
    };
    const Chart chart = sample(kind);
    Chart small = chart;
    small.series.resize(1);
    small.categories.resize(kind == Chart::Kind::Pie ? 2 : small.categories.size());
    small.series[0].values.resize(small.categories.size());
    Chart untitled = small;
    untitled.title.clear();
    const QRect title = difference(draw(small), draw(untitled)).adjusted(-2, -2, 2, 2);
    QVERIFY(!title.isEmpty());
    QCOMPARE(draw(chart).copy(title), draw(small).copy(title));
    Chart otherUnit = chart;
    otherUnit.unit = "thousand tonnes";
    const QRect note = difference(draw(chart), draw(otherUnit));
    QVERIFY(!note.isEmpty());
    QVERIFY2(note.top() > title.bottom() && note.bottom() < reviewPlace.height() - 1,
             qPrintable(QStringLiteral("note at %1 to %2").arg(note.top()).arg(note.bottom())));
}

QTEST_MAIN(ChartDrawingTest)
#include "ChartDrawingTest.moc"
