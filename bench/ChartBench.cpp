// A generated question's chart drawn and shown in the main window's picture box, beside a bank
// picture shown there, which is read from its file as the game reads it. Each kind of chart: drawn
// alone, drawn and shown, and with the paint that follows. Run it at one device pixel to a pixel and
// with QT_SCALE_FACTOR=2, where the chart is drawn on four times the pixels and the bank picture is
// the one drawn at twice the size. The aim: a chart no slower than a bank picture, under 10 ms.
#include "ChartDrawing.h"
#include "FormQn.h"
#include "Module1.h"
#include "QuestionBank.h"
#include "QuestionGenerator.h"
#include "RandomSource.h"
#include "SessionRecords.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

namespace {

constexpr int repetitions = 15;
constexpr int dataInterpretation = 11;

// The offscreen platform cannot cut windows, and says so whenever one is shown.
void quietMaskWarnings() {
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QStringLiteral("does not support setting window masks"))) {
                previous(type, context, message);
            }
        });
}

// The main window shown, the program's bank filled; the benchmark opens no side window.
class ShownWindow {
public:
    ShownWindow() {
        form_.show();
        QCoreApplication::processEvents();
    }
    FormQn& form() { return form_; }

private:
    static QuestionBank& filled(QuestionBank& bank) {
        Module1::fillQuestionBank(bank);
        return bank;
    }
    QuestionBank bank_;
    SystemRandomSource random_;
    SessionRecords records_;
    FormQn form_{
        MainWindowParts{filled(bank_), random_, records_, {[](PlayerRecords&, const QObject*) {}, [] {}}}};
};

// The first generated question whose chart is of this kind, at the level that asks the most of it.
Question chartQuestion(Chart::Kind kind) {
    for (std::uint64_t seed = 1;; ++seed) {
        std::optional<Question> question = generateQuestion(dataInterpretation, Level::Complex, seed);
        if (question && question->chart && question->chart->kind == kind) {
            return *question;
        }
    }
}

// The bank's first chart picture, as the game asks for it.
Question bankPicture() {
    Question question;
    question.text = "DIQn1.jpg";
    question.picture = true;
    question.options = {"A", "B", "C", "D"};
    return question;
}

void show(benchmark::State& state, FormQn& form, const Question& question, bool paint) {
    for (auto _ : state) {
        form.showQuestion(question);
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
}

// The drawing alone, into a picture of the picture box's size at the screen's ratio.
void draw(benchmark::State& state, const FormQn& form, const Question& question) {
    const auto* frame = form.findChild<QFrame*>(QStringLiteral("FrameImageQN"));
    const auto* picture = form.findChild<QLabel*>(QStringLiteral("ImageQn"));
    const QSize box(frame->width() - 2, frame->height() - picture->y() - 2);
    const QString stem = QString::fromStdString(question.text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(questionChart(*question.chart, stem, box, picture->devicePixelRatioF()));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quietMaskWarnings();
    benchmark::Initialize(&argc, argv);
    std::printf("Device pixel ratio %.1f\n", app.devicePixelRatio());

    const auto add = [](const std::string& name, auto function) {
        benchmark::RegisterBenchmark(name.c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime() // the time the player waits; a busy machine's waits count too
            ->MinTime(0.2)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
    };
    ShownWindow window;
    FormQn& form = window.form();
    const Question bank = bankPicture();
    add("bank picture/shown", [&form, bank](benchmark::State& s) { show(s, form, bank, false); });
    add("bank picture/shown+paint", [&form, bank](benchmark::State& s) { show(s, form, bank, true); });
    const std::array<std::pair<const char*, Chart::Kind>, 4> kinds{{{"bar", Chart::Kind::Bar},
                                                                    {"line", Chart::Kind::Line},
                                                                    {"pie", Chart::Kind::Pie},
                                                                    {"table", Chart::Kind::Table}}};
    for (const auto& [name, kind] : kinds) {
        const Question question = chartQuestion(kind);
        const std::string chart = std::string("chart ") + name;
        add(chart + "/drawn", [&form, question](benchmark::State& s) { draw(s, form, question); });
        add(chart + "/shown", [&form, question](benchmark::State& s) { show(s, form, question, false); });
        add(chart + "/shown+paint",
            [&form, question](benchmark::State& s) { show(s, form, question, true); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
