// The progress window over the player's answers: its figures, the weakest modules and their run, the
// chart of the last 30 days, the history's export, and the keyboard.
#include "FormProgress.h"
#include "LayoutQt.h"
#include "ProgressChart.h"
#include "ProgressChartDrawing.h"
#include "ProgressLayout.h"
#include "ProgressRecords.h"
#include "RealMessageBox.h"
#include "SessionRecords.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace ProgressRecords;

// Reads every cell of one row; each cell of that row must hold an item.
QStringList rowTexts(const QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->item(row, column)->text();
    }
    return texts;
}

// Runs where two neighbouring device pixels differ by more than half the scale: the edges that a
// picture drawn at its own density keeps and a smooth enlargement spreads out.
int sharpEdges(const QImage& image) {
    // Each pixel becomes one grey byte from 0 to 255, so a step above 128 counts: neighbours 20
    // and 200 differ by 180 and count, 60 and 180 differ by 120 and do not.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int edges = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x) {
            edges += std::abs(line[x] - line[x - 1]) > 128 ? 1 : 0;
        }
    }
    return edges;
}

QImage chartImage(const std::vector<ProgressChartDrawing::Day>& days, QSize size, qreal ratio) {
    // The image has size × ratio device pixels but reports the ratio, so the painter works in
    // size's units: 400 × 160 at 2 gives 800 × 320 pixels painted into a 400 × 160 rectangle.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    ProgressChartDrawing::paint(painter, QRectF(QPointF(), QSizeF(size)), days);
    return image;
}

} // namespace

class FormProgressTest : public QObject {
    Q_OBJECT

private slots:
    void controlsLieWhereTheLayoutPutsThem() {
        SessionRecords records;
        FormProgress window(records);
        // Each control of the layout must be found by its name, sit at its laid-out rectangle, and
        // lie wholly inside the window.
        for (const Layout::Control& control : Layout::FormProgress::controls) {
            const QString name = LayoutQt::name(control);
            auto* widget = window.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QCOMPARE(widget->geometry(), LayoutQt::rect(control));
            QVERIFY2(window.rect().contains(widget->geometry()), qPrintable(name));
        }
        QCOMPARE(window.size(), LayoutQt::size(Layout::FormProgress::window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quor-vex 4.0 Progress"));
    }

    void figuresOfAModuleAndLevel_data() {
        // One letter for each answer: r and w count as answers and s and n do not, as the rows
        // show; seconds is the time of each answer.
        QTest::addColumn<QString>("marks");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("row");
        QTest::addRow("three right of four") << "rrwr" << 12.0 << QStringList{"4", "75%", "12.0"};
        // Two of four marks are answers, both right, so 100%; the mean of 7.25 is shown to one
        // decimal as 7.3.
        QTest::addRow("skipped and unreached are not answers")
            << "rsnr" << 7.25 << QStringList{"2", "100%", "7.3"};
        // Two right of three is 66.7%, shown whole as 67%.
        QTest::addRow("two of three rounds up") << "rwr" << 3.0 << QStringList{"3", "67%", "3.0"};
        QTest::addRow("all wrong") << "www" << 30.0 << QStringList{"3", "0%", "30.0"};
        // With no answers, accuracy and seconds both show a dash.
        QTest::addRow("nothing answered") << "ssn" << 9.0 << QStringList{"0", "–", "–"};
    }
    void figuresOfAModuleAndLevel() {
        QFETCH(QString, marks);
        QFETCH(double, seconds);
        QFETCH(QStringList, row);
        SessionRecords records;
        addRun(records, 3, 2, lastDay, marks, seconds);
        FormProgress window(records);
        auto* table = window.findChild<QTableWidget*>("TableProgress");
        QCOMPARE(table->rowCount(), 1);
        // Columns from the third on are answers, accuracy and mean seconds; the second holds the
        // text shown for module 3, level 2.
        QCOMPARE(rowTexts(table, 0).mid(2), row);
        QCOMPARE(rowTexts(table, 0).at(1), QStringLiteral("Complex"));
    }

    // The mean is over the answers, so a slow and a quick run of one module and level weigh by count.
    void secondsAreTheMeanOverAllAnswers() {
        SessionRecords records;
        addRun(records, 0, 1, lastDay, "rrr", 10.0);
        addRun(records, 0, 1, lastDay.addDays(-1), "w", 30.0);
        FormProgress window(records);
        // Three answers at 10 and one at 30 give (30 + 30) / 4 = 15.0, not 20.0, the mean of the
        // two runs; 3 right of 4 gives 75%.
        QCOMPARE(rowTexts(window.findChild<QTableWidget*>("TableProgress"), 0).mid(2),
                 (QStringList{"4", "75%", "15.0"}));
    }

    void weakestModules_data() {
        // A module counts once it has ten answers over its levels, weakest accuracy first, a tie
        // going to the slower, three at most.
        QTest::addColumn<QStringList>("modules"); // one entry a module: "level:marks:seconds", levels by '|'
        QTest::addColumn<QList<int>>("weakest");
        QTest::addRow("lowest accuracy first")
            << QStringList{"1:rrrrrrrrww:5", "1:rrwwwwwwww:5", "1:rrrrrwwwww:5"} << QList<int>{1, 2, 0};
        QTest::addRow("nine answers are too few")
            << QStringList{"1:wwwwwwwww:5", "1:rrrrrrrrrw:5"} << QList<int>{1};
        // Nine w and one s are nine answers, so module 0 is left out.
        QTest::addRow("skipped ones do not count towards ten")
            << QStringList{"1:wwwwwwwwws:5", "1:rrrrrwwwww:5"} << QList<int>{1};
        QTest::addRow("no module has ten") << QStringList{"1:www:5", "1:rrrrw:5"} << QList<int>{};
        QTest::addRow("equal accuracy: the slower first")
            << QStringList{"1:rrrrrwwwww:10", "1:rrrrrwwwwwrrrrrwwwww:20"} << QList<int>{1, 0};
        QTest::addRow("levels add up to ten")
            << QStringList{"0:wwwww:5|2:rrrrr:5", "1:rrrrrrrrrr:5"} << QList<int>{0, 1};
        QTest::addRow("three at most")
            << QStringList{"1:rwwwwwwwww:5", "1:rrwwwwwwww:5", "1:rrrwwwwwww:5", "1:rrrrwwwwww:5"}
            << QList<int>{0, 1, 2};
    }
    void weakestModules() {
        QFETCH(QStringList, modules);
        QFETCH(QList<int>, weakest);
        SessionRecords records;
        // The list index is the module number; each '|'-separated level adds one run on lastDay.
        for (int module = 0; module < modules.size(); ++module) {
            for (const QString& level : modules[module].split('|')) {
                const QStringList parts = level.split(':');
                addRun(records, static_cast<std::int16_t>(module),
                       static_cast<std::int16_t>(parts[0].toInt()), lastDay, parts[1], parts[2].toDouble());
            }
        }
        FormProgress window(records);
        std::vector<std::int16_t> practised;
        int runs = 0;
        // Records the modules handed over and counts calls, so a click on a disabled button shows
        // up as no call.
        window.setPractise([&](std::vector<std::int16_t> chosen) {
            practised = std::move(chosen);
            ++runs;
        });
        // Shown, so the last check can see whether practising hid the window.
        window.show();
        auto* practise = window.findChild<QPushButton*>("ButtonPractise");
        QCOMPARE(practise->isEnabled(), !weakest.isEmpty());
        QTest::mouseClick(practise, Qt::LeftButton);
        QCOMPARE(runs, weakest.isEmpty() ? 0 : 1);
        QCOMPARE(QList<int>(practised.begin(), practised.end()), weakest);
        // Practising hides the window; with nothing to practise the click does nothing and the
        // window stays shown.
        QCOMPARE(window.isVisible(), weakest.isEmpty());
    }

    void practiseNeedsAWayToPractise() {
        SessionRecords records;
        // Ten wrong answers make module 4 one of the weakest, so only the missing practise
        // callback can keep the button disabled.
        addRun(records, 4, 1, lastDay, "wwwwwwwwww", 5);
        FormProgress window(records);
        QVERIFY(!window.findChild<QPushButton*>("ButtonPractise")->isEnabled());
        window.setPractise([](std::vector<std::int16_t>) {});
        QVERIFY(window.findChild<QPushButton*>("ButtonPractise")->isEnabled());
        // The weakest label starts with module 4's name on a line of its own.
        QVERIFY(window.findChild<QLabel*>("LabelWeakest")
                    ->text()
                    .startsWith("Squares, Cubes, Squares and Cube Roots\n"));
    }

    // 200 answers over 30 simulated days: a column a day, days without answers left empty.
    void chartHasTheLastThirtyDaysWithGaps() {
        SessionRecords records;
        // Days from addThirtyDays are expected empty when back % 4 == 3 or back >= 26, back being
        // the days before lastDay.
        addThirtyDays(records);
        // Thirty days back lies just outside the chart, which runs from 29 days before lastDay to
        // lastDay.
        addRun(records, 0, 0, lastDay.addDays(-30), "rrrr", 5); // the day before the chart
        // lastDay passed in fixes the chart's final day, so dates do not depend on the clock.
        FormProgress window(records, nullptr, lastDay);
        const auto& days = window.findChild<ProgressChart*>("PictureProgressChart")->days();
        QCOMPARE(static_cast<int>(days.size()), FormProgress::chartDays);
        QCOMPARE(days.front().date, lastDay.addDays(-29));
        QCOMPARE(days.back().date, lastDay);
        std::int64_t answered = 0;
        for (int back = 0; back < 30; ++back) {
            // front is 29 days before lastDay, so index 29 - back is the day back days before it.
            const ProgressChartDrawing::Day& day = days[static_cast<std::size_t>(29 - back)];
            QCOMPARE(day.answered == 0, back % 4 == 3 || back >= 26);
            answered += day.answered;
        }
        std::int64_t kept = 0;
        records.history([&kept](const HistoryRow& row) {
            // Counts the history rows whose marks are up to Wrong, leaving out the run on the day
            // before the chart, matched by its day text.
            kept += row.answer.mark <= AnswerMark::Wrong && row.run.day != "2026-10-31" ? 1 : 0;
        });
        QCOMPARE(answered, kept);
        // Compared exactly, so the chart must keep the accuracy of the last day as a plain
        // fraction.
        QCOMPARE(days.back().accuracy, 7.0 / 9.0);
    }

    void emptyHistorySaysNoAnswersYet() {
        SessionRecords records;
        FormProgress window(records);
        const auto& days = window.findChild<ProgressChart*>("PictureProgressChart")->days();
        QVERIFY(std::all_of(days.begin(), days.end(), [](const auto& day) { return day.answered == 0; }));
        QVERIFY(!window.findChild<QPushButton*>("ButtonExport")->isEnabled());
        QCOMPARE(window.findChild<QTableWidget*>("TableProgress")->rowCount(), 0);
        // The message across the middle, and no line of a day.
        const QImage empty = chartImage(days, QSize(400, 160), 1);
        int green = 0;
        int darkInMiddle = 0;
        int darkAbove = 0;
        // Scans inside a 4-pixel margin; rows 66 to 94 are the middle band where the message must
        // be, with no dark pixel above or below it.
        for (int y = 4; y < 156; ++y) {
            for (int x = 4; x < 396; ++x) {
                const QColor colour = empty.pixelColor(x, y);
                // A pixel whose green exceeds its red by more than 40 counts as green, and none
                // may appear.
                green += colour.green() > colour.red() + 40 ? 1 : 0;
                const bool dark = colour.lightness() < 160;
                (y > 65 && y < 95 ? darkInMiddle : darkAbove) += dark ? 1 : 0;
            }
        }
        QCOMPARE(green, 0);
        QVERIFY(darkInMiddle > 100);
        QCOMPARE(darkAbove, 0);
    }

    // One answer whose question reads as a formula: the spreadsheet gets it as text.
    void exportWritesEveryAnswerWithFormulasGuarded() {
        SessionRecords records;
        addThirtyDays(records);
        // The question of this run looks like a spreadsheet formula.
        addRun(records, 2, 1, lastDay, "rw", 4, "=HYPERLINK(\"http://x\")");
        FormProgress window(records);
        QTemporaryDir folder;
        const QString path = folder.filePath("history.csv");
        QString suggested;
        // The hook stands in for the save dialog: it records the offered name and returns the
        // temporary path.
        window.setSavePathHook([&](QWidget*, const QString& offered) {
            suggested = offered;
            return path;
        });
        int boxes = 0;
        // Counts message boxes; a successful export must show none.
        window.setMessageHook([&boxes](const QString&, MessageButtons) {
            ++boxes;
            return MessageResult::Ok;
        });
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonExport"), Qt::LeftButton);
        QCOMPARE(boxes, 0);
        QVERIFY(suggested.endsWith("quorvex-history.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        std::int64_t kept = 0;
        records.history([&kept](const HistoryRow&) { ++kept; });
        // Each history row gives one line, plus the header line and the empty piece after the last
        // line end.
        QCOMPARE(lines.size(), kept + 2); // the header, and the empty piece after the last line end
        QVERIFY(lines.front().startsWith("run,"));
        const QByteArray guarded = lines.at(lines.size() - 2);
        // The field holds the question with an apostrophe in front and each inner quote doubled.
        QVERIFY2(guarded.contains(",\"'=HYPERLINK(\"\"http://x\"\")\","), guarded.constData());
        QVERIFY(window.findChild<QLabel*>("LabelExported")
                    ->text()
                    .startsWith(QString::number(kept) + " answers"));
    }

    // The real save dialog, its file name typed and Enter pressed, as the player does.
    void exportAsksWhereInTheSaveDialog() {
        SessionRecords records;
        addRun(records, 2, 1, lastDay, "rws", 4);
        FormProgress window(records);
        window.show();
        QTemporaryDir folder;
        const QString path = folder.filePath("chosen.csv");
        QString caption;
        QTimer look;
        // mouseClick does not return until the modal save dialog closes, so a timer polls every 10
        // ms for it and fills it in from inside.
        connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog == nullptr ? nullptr : dialog->findChild<QLineEdit*>("fileNameEdit");
            // Keeps polling until a visible QFileDialog with its file name field is the active
            // modal widget.
            if (name == nullptr || !dialog->isVisible()) {
                return;
            }
            // Stopped first, so the dialog is filled in only once.
            look.stop();
            caption = dialog->windowTitle();
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        look.start(10);
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonExport"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Quor-vex 4.0 Progress"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The three marks "rws" give three history rows; with the header that is four line ends.
        QCOMPARE(file.readAll().count('\n'), 4);
    }

    void cancelledExportWritesNothing() {
        SessionRecords records;
        addRun(records, 2, 1, lastDay, "rw", 4);
        FormProgress window(records);
        int boxes = 0;
        // An empty path is what a cancelled dialog returns: no box, no file and no export text
        // must follow.
        window.setSavePathHook([](QWidget*, const QString&) { return QString(); });
        window.setMessageHook([&boxes](const QString&, MessageButtons) {
            ++boxes;
            return MessageResult::Ok;
        });
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonExport"), Qt::LeftButton);
        QCOMPARE(boxes, 0);
        QVERIFY(window.findChild<QLabel*>("LabelExported")->text().isEmpty());
    }

    // A folder that is not there, or a file in the way of one: the player is told where and why,
    // once through the script and once through the real box pressed by its OK button.
    void failedExportSaysWhy_data() {
        QTest::addColumn<bool>("realBox");
        QTest::addRow("scripted") << false;
        QTest::addRow("real box") << true;
    }
    void failedExportSaysWhy() {
        QFETCH(bool, realBox);
        SessionRecords records;
        addRun(records, 2, 1, lastDay, "rw", 4);
        FormProgress window(records);
        window.show();
        QTemporaryDir folder;
        // A plain file named "file" stands where the target's folder should be, so
        // "file/history.csv" cannot be written.
        QFile blocker(folder.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = folder.filePath("file/history.csv");
        window.setSavePathHook([&](QWidget*, const QString&) { return path; });
        QStringList told;
        RealMessageBox presser;
        // Either a real box pressed by mouse on its OK button, or a hook that records the text and
        // answers OK to an OK-only box.
        if (realBox) {
            presser.answerEach(QMessageBox::Ok, RealMessageBox::Press::Mouse);
        } else {
            window.setMessageHook([&told](const QString& text, MessageButtons buttons) {
                told << text;
                return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
            });
        }
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonExport"), Qt::LeftButton);
        if (realBox) {
            QCOMPARE(presser.seen().size(), 1);
            QVERIFY(presser.allPressed());
            QCOMPARE(presser.seen().front().title, QStringLiteral("Quor-vex 4.0"));
            told << presser.seen().front().text;
        }
        QCOMPARE(told.size(), 1);
        // The one message must name the path and run over at least three line breaks.
        QVERIFY2(told.front().contains(path) && told.front().count('\n') >= 3, qPrintable(told.front()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(window.findChild<QLabel*>("LabelExported")->text().isEmpty());
    }

    // Drawn at the density of the device: at 2× the lines and letters get twice the device pixels,
    // with edges as sharp as at 1×, where an enlargement of the 1× drawing would blur them.
    void chartIsDrawnSharpAtTwiceTheDensity() {
        SessionRecords records;
        addThirtyDays(records);
        FormProgress window(records, nullptr, lastDay);
        const auto& days = window.findChild<ProgressChart*>("PictureProgressChart")->days();
        const QSize size = LayoutQt::size(Layout::FormProgress::PictureProgressChart.rect);
        const QImage once = chartImage(days, size, 1);
        const QImage twice = chartImage(days, size, 2);
        // At 2× the image has twice the pixels in each direction.
        QCOMPARE(twice.size(), size * 2);
        // The 1× drawing smooth-scaled to the 2× size: the blurred result that drawing at 2× must
        // beat.
        const QImage enlarged = once.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int sharp = sharpEdges(twice);
        // Integer sums: with 1000 edges in the enlargement, 2× needs more than 1500.
        QVERIFY2(sharp > 3 * sharpEdges(enlarged) / 2,
                 qPrintable(QStringLiteral("%1 sharp edges at 2×, %2 enlarged from 1×")
                                .arg(sharp)
                                .arg(sharpEdges(enlarged))));
        QVERIFY2(sharp > 3 * sharpEdges(once) / 2,
                 qPrintable(QStringLiteral("%1 at 2×, %2 at 1×").arg(sharp).arg(sharpEdges(once))));
        // Not a copy of the 1× drawing with each pixel doubled: pixels of one 2 × 2 square differ.
        int split = 0;
        // Looks at each 2 × 2 square and counts it when its right or lower neighbour differs from
        // its top-left pixel.
        for (int y = 0; y + 1 < twice.height(); y += 2) {
            for (int x = 0; x + 1 < twice.width(); x += 2) {
                const QRgb corner = twice.pixel(x, y);
                split += twice.pixel(x + 1, y) != corner || twice.pixel(x, y + 1) != corner ? 1 : 0;
            }
        }
        QVERIFY(split > 500);
    }

    // On the screen the window draws at the screen's own density (the test runs at 1× and 2×).
    void windowPaintsTheChartAtTheScreensDensity() {
        SessionRecords records;
        addThirtyDays(records);
        FormProgress window(records, nullptr, lastDay);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* chart = window.findChild<ProgressChart*>("PictureProgressChart");
        // The expected ratio comes from QT_SCALE_FACTOR, 1 when unset, the setting the test is run
        // with.
        const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QImage drawn(shown.size(), shown.format());
        drawn.setDevicePixelRatio(ratio);
        // Filled with the window's background colour, on the condition that grab shows the chart
        // over that colour.
        drawn.fill(window.palette().color(QPalette::Window));
        QPainter painter(&drawn);
        // Painted with the chart's own rectangle and days, so the grab must match this drawing
        // pixel for pixel.
        ProgressChartDrawing::paint(painter, chart->rect(), chart->days());
        painter.end();
        QCOMPARE(shown, drawn);
    }

    void tabVisitsTheControlsAndEscCloses() {
        SessionRecords records;
        addRun(records, 4, 1, lastDay, "wwwwwwwwww", 5);
        FormProgress window(records);
        // Giving a practise callback enables ButtonPractise, so Tab can stop on it.
        window.setPractise([](std::vector<std::int16_t>) {});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on ButtonClose, and four Tabs must go round and return to it.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonClose"));
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"TableProgress", "ButtonPractise", "ButtonExport", "ButtonClose"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // Escape closes the window as a rejected dialog.
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void openProgressKeepsOneWindowAndReadsAfresh() {
        SessionRecords records;
        QWidget owner;
        // Opens with no runs, so the table starts with no rows.
        FormProgress* first = openProgress(records, &owner, {});
        QCOMPARE(first->findChild<QTableWidget*>("TableProgress")->rowCount(), 0);
        first->close();
        addRun(records, 1, 0, lastDay, "rw", 4);
        // A second open after the close gives back the same window, shown again and with its table
        // rebuilt from records, now one row.
        QCOMPARE(openProgress(records, &owner, {}), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->findChild<QTableWidget*>("TableProgress")->rowCount(), 1);
    }
};

QTEST_MAIN(FormProgressTest)
#include "FormProgressTest.moc"
