// The High Scores table sizes its columns from the widest text of each, once a refresh, rather than
// measuring every cell: whatever the kept values, every text stays whole in its column. And it is for
// reading: no cell is current until the player moves to one.
#include "FormHighScores.h"
#include "SessionRecords.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {

// What the table leaves beside a cell's text, at the least.
constexpr int cellRoom = 12;

} // namespace

class HighScoresTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextStaysWholeInItsColumn_data();
    void everyTextStaysWholeInItsColumn();
    void noCellIsCurrentUntilThePlayerMoves();
};

void HighScoresTableTest::everyTextStaysWholeInItsColumn_data() {
    QTest::addColumn<std::vector<HighScore>>("runs");
    QTest::addRow("no run") << std::vector<HighScore>{};
    QTest::addRow("usual runs") << std::vector<HighScore>{{0, 0, 20, 2, 0, 0, 14, "2026-04-12"},
                                                          {0, 1, -7, 0, 1, 1, 3, "2026-05-09"},
                                                          {3, 2, 10, 1, 0, 1, 1, "2026-09-05"}};
    // Values a damaged or foreign file may hold, shown as they stand.
    QTest::addRow("the widest values")
        << std::vector<HighScore>{{0, 0, -32768, -32768, 32767, -32768, 2147483647, "2026-09-28"},
                                  {1, 99, 5, 1, 0, 0, 1, "a day written some other way"},
                                  {2, -300, 0, 0, 0, 0, -2147483647, ""}};
    std::vector<HighScore> many;
    for (int i = 0; i < 400; ++i) {
        many.push_back({std::int16_t(i / 3), std::int16_t(i % 3), std::int16_t(i * 7 % 400 - 200), 1, 1, 0,
                        1 + i * 37, i % 2 == 0 ? "2026-05-01" : "2026-12-31"});
    }
    QTest::addRow("many rows, the widest far down") << many;
}

void HighScoresTableTest::everyTextStaysWholeInItsColumn() {
    QFETCH(std::vector<HighScore>, runs);
    SessionRecords records(RecordsSnapshot{runs, {}, {}, {}, {}});
    FormHighScores window(records);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableView*>("TableHighScores");
    const QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), int(runs.size()));
    const QFontMetrics metrics(table->font());
    for (int column = 1; column < model->columnCount(); ++column) {
        const int width = table->columnWidth(column);
        QVERIFY(width >= table->horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            QVERIFY2(width >= metrics.horizontalAdvance(text) + cellRoom,
                     qPrintable(QStringLiteral("\"%1\" in a column %2 wide").arg(text).arg(width)));
        }
    }
    // Cleared, the columns go back to their headers' widths.
    records.clearScores();
    window.refresh();
    for (int column = 1; column < model->columnCount(); ++column) {
        QCOMPARE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column));
    }
}

// Tab brings the focus to the table without making a cell current; an arrow then does, and a refresh
// (as after Clear) leaves none current again.
void HighScoresTableTest::noCellIsCurrentUntilThePlayerMoves() {
    SessionRecords records(RecordsSnapshot{
        {{0, 0, 20, 2, 0, 0, 14, "2026-04-12"}, {0, 1, -7, 0, 1, 1, 3, "2026-05-09"}}, {}, {}, {}, {}});
    FormHighScores window(records);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableView*>("TableHighScores");
    table->setFocus(Qt::TabFocusReason);
    QVERIFY(table->hasFocus());
    QVERIFY(!table->currentIndex().isValid());
    QTest::keyClick(table, Qt::Key_Down);
    QVERIFY(table->currentIndex().isValid());
    window.refresh();
    QVERIFY(!table->currentIndex().isValid());
}

QTEST_MAIN(HighScoresTableTest)
#include "HighScoresTableTest.moc"
