// `display` of a text question and of a picture question in the real main window, in-process, beside
// the same work done by a bare QLabel; and the High Scores window opened over no kept run and over
// many. The picture is read from its file on every call, as the game
// does. Each figure is the median of the repetitions; the last lines give them to the launcher.
#include "BenchApplication.h"
#include "FormHighScores.h"
#include "FormQn.h"
#include "ImageFiles.h"
#include "Module1.h"
#include "QuestionBank.h"
#include "QuizGame.h"
#include "RandomSource.h"
#include "SessionRecords.h"
#include "TreeNodes.h"

#include <QImageReader>
#include <QLabel>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>

namespace {

// The bank as the program fills it at the hand-over.
QuestionBank& filled(QuestionBank& bank) {
    Module1::fillQuestionBank(bank);
    return bank;
}

constexpr int repetitions = 15;

// Each benchmark's name and the figure its median is reported as.
const std::map<std::string, std::string> figureOfBenchmark{
    {"display/text", "display_text_ms"},
    {"display/picture", "display_picture_ms"},
    {"display/picture+paint", "display_picture_painted_ms"},
    {"label/text", "label_text_ms"},
    {"label/picture", "label_picture_ms"},
    {"label/picture+paint", "label_picture_painted_ms"},
    {"highscores/empty", "highscores_empty_ms"},
    {"highscores/75", "highscores_75_ms"},
    {"highscores/1000", "highscores_1000_ms"},
};

// The offscreen platform cannot cut windows nor pass on a dialog's size limits, and says so whenever
// one is shown.
void quietMaskWarnings() {
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QStringLiteral("does not support setting window masks")) &&
                !message.contains(QStringLiteral("does not support propagateSizeHints"))) {
                previous(type, context, message);
            }
        });
}

// The main window, shown, in a run of the module: its first question is on screen.
class RunningWindow {
public:
    explicit RunningWindow(const QString& moduleKey) {
        form_.setMessageHook([](const QString&, MessageButtons) { return MessageResult::Ok; });
        form_.show();
        QCoreApplication::processEvents();
        QTreeWidgetItem* node = treeNode(form_, moduleKey);
        if (node == nullptr) {
            failBenchmark("no module node to run");
        }
        form_.TreeViewModules_NodeClick(node);
        form_.pictureStart_Click();
        form_.stopTick();
        QCoreApplication::processEvents();
    }
    ~RunningWindow() { form_.stopTick(); }
    FormQn& form() { return form_; }

private:
    // What the program hands the main window; the benchmark opens no side window.
    QuestionBank bank_;
    SystemRandomSource random_;
    SessionRecords records_;
    FormQn form_{
        MainWindowParts{filled(bank_), random_, records_, {[](PlayerRecords&, const QObject*) {}, [] {}}}};
};

void displayQuestion(benchmark::State& state, const QString& moduleKey, bool paint) {
    RunningWindow window(moduleKey);
    QuizGame& game = window.form().game();
    for (auto _ : state) {
        game.display();
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
    window.form().stopTick();
}

// The question the picture module shows first, read as the game reads it.
QString questionPicturePath() {
    return ImageFiles::resolve(QStringLiteral("Images\\DIQn1.jpg"));
}

// The floor of a text question: the question on a label and the four captions on option buttons.
void labelText(benchmark::State& state) {
    QWidget window;
    QLabel question(&window);
    std::array<QRadioButton*, 4> options{};
    for (auto*& option : options) {
        option = new QRadioButton(&window);
    }
    window.show();
    QCoreApplication::processEvents();
    const QString texts[] = {QStringLiteral("What is 347.5 + 52.75?"),
                             QStringLiteral("What is 1000 - 0.01?")};
    const QString captions[] = {QStringLiteral("400.25"), QStringLiteral("999.99")};
    int turn = 0;
    for (auto _ : state) {
        question.setText(texts[turn]);
        for (QRadioButton* option : options) {
            option->setText(captions[turn]);
        }
        turn = 1 - turn;
    }
}

void labelPicture(benchmark::State& state, bool paint) {
    QLabel label;
    label.show();
    QCoreApplication::processEvents();
    const QString path = questionPicturePath();
    if (path.isEmpty()) {
        failBenchmark("no DIQn1.jpg in the Images folder beside the benchmark");
    }
    for (auto _ : state) {
        QImageReader reader(path);
        label.setPixmap(QPixmap::fromImage(reader.read()));
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
}

// The High Scores window made, laid out and painted over records of `rows` best runs, three levels
// of a module to each, then closed.
void highScores(benchmark::State& state, int rows) {
    SessionRecords records;
    for (int i = 0; i < rows; ++i) {
        const auto small = [](int value) { return static_cast<std::int16_t>(value); };
        records.recordRun({small(i / 3), small(i % 3), small(10 + i % 50), small(1 + i % 2), small(i % 2), 0,
                           1 + i % 9, "2026-03-14"});
    }
    for (auto _ : state) {
        FormHighScores window(records);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

// The console's table, and the medians noted for the launcher.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the launcher reads the output through a pipe.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                const double seconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                medians[run.run_name.function_name] = seconds * 1000.0;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quietMaskWarnings();
    benchmark::Initialize(&argc, argv);

    const auto add = [](const char* name, auto function) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
    };
    add("display/text", [](benchmark::State& s) { displayQuestion(s, QStringLiteral("m0"), false); });
    add("display/picture", [](benchmark::State& s) { displayQuestion(s, QStringLiteral("m11"), false); });
    add("display/picture+paint",
        [](benchmark::State& s) { displayQuestion(s, QStringLiteral("m11"), true); });
    add("label/text", labelText);
    add("label/picture", [](benchmark::State& s) { labelPicture(s, false); });
    add("label/picture+paint", [](benchmark::State& s) { labelPicture(s, true); });
    add("highscores/empty", [](benchmark::State& s) { highScores(s, 0); });
    add("highscores/75", [](benchmark::State& s) { highScores(s, 75); });
    add("highscores/1000", [](benchmark::State& s) { highScores(s, 1000); });

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, figure] : figureOfBenchmark) {
        if (const auto found = reporter.medians.find(name); found != reporter.medians.end()) {
            reportFigure(figure.c_str(), found->second);
        }
    }
    return 0;
}
