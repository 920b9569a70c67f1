// A generated question's chart in the main window: drawn in the picture box where a bank picture
// shows, at the box's size and the screen's device pixel ratio, with its question at the top; a text
// question after it hides the box again.
#include "FormQnTesting.h"

#include "ChartDrawing.h"
#include "QuestionGenerator.h"

#include <QFrame>
#include <QRadioButton>

using namespace FormQnTesting;

Q_DECLARE_METATYPE(Chart::Kind)

namespace {

constexpr int dataInterpretation = 11;

// The first generated Data Interpretation question whose chart is of this kind.
Question chartQuestion(Chart::Kind kind) {
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
        for (const Level level : {Level::Simple, Level::Medium, Level::Complex}) {
            std::optional<Question> question = generateQuestion(dataInterpretation, level, seed);
            if (question && question->chart && question->chart->kind == kind) {
                return *question;
            }
        }
    }
    qFatal("no generated chart of the kind");
}

// The picture's pixels as one format, to compare two pictures by what they show.
QImage pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FormQnChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void chartShowsWhereABankPictureShows_data();
    void chartShowsWhereABankPictureShows();
    void textQuestionAfterAChartHidesThePictureBox();
    void dataInterpretationRunAsksMadeCharts();
};

void FormQnChartTest::chartShowsWhereABankPictureShows_data() {
    QTest::addColumn<Chart::Kind>("kind");
    QTest::addRow("bar") << Chart::Kind::Bar;
    QTest::addRow("line") << Chart::Kind::Line;
    QTest::addRow("pie") << Chart::Kind::Pie;
    QTest::addRow("table") << Chart::Kind::Table;
}

void FormQnChartTest::chartShowsWhereABankPictureShows() {
    QFETCH(Chart::Kind, kind);
    Harness h;
    QVERIFY(h.exposed);
    h.startRun(QStringLiteral("m13")); // a bank picture first
    auto* frame = h.control<QFrame>(QStringLiteral("FrameImageQN"));
    auto* picture = h.control<QLabel>(QStringLiteral("ImageQn"));
    QVERIFY(frame->isVisible());
    const QPoint bankPlace = picture->pos();

    const Question question = chartQuestion(kind);
    h.form.showQuestion(question);
    QVERIFY(frame->isVisible());
    QCOMPARE(picture->pos(), bankPlace);
    // The whole of the box below the picture's top, inside its one-pixel border.
    const QSize box(frame->width() - 2, frame->height() - bankPlace.y() - 2);
    const qreal ratio = h.form.devicePixelRatioF();
    const QPixmap shown = picture->pixmap();
    QCOMPARE(shown.deviceIndependentSize().toSize(), box);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(picture->size(), box + QSize(2, 2));
    const QImage expected =
        pixels(questionChart(*question.chart, QString::fromStdString(question.text), box, ratio).toImage());
    QCOMPARE(pixels(shown.toImage()), expected);
    // What reaches the screen is that picture, sharp at the screen's ratio, not scaled.
    const QImage onScreen = pixels(picture->grab().toImage());
    const QPoint border = QPoint(1, 1) * ratio;
    QCOMPARE(onScreen.copy(QRect(border, expected.size())), expected);

    for (std::size_t i = 0; i < question.options.size(); ++i) {
        QCOMPARE(h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1))->text(),
                 QString::fromStdString(question.options[i]));
    }
    const QString description = picture->accessibleDescription();
    QVERIFY2(description.contains(QString::fromStdString(question.text)), qPrintable(description));
    QVERIFY(description.contains(QString::fromStdString(question.chart->categories.front())));
    QVERIFY(description.contains(QString::number(question.chart->series.front().values.front())));
    h.form.stopTick();
}

void FormQnChartTest::textQuestionAfterAChartHidesThePictureBox() {
    Harness h;
    QVERIFY(h.exposed);
    h.startRun(QStringLiteral("m1"));
    auto* frame = h.control<QFrame>(QStringLiteral("FrameImageQN"));
    QVERIFY(!frame->isVisible());
    h.form.showQuestion(chartQuestion(Chart::Kind::Bar));
    QVERIFY(frame->isVisible());
    Question text;
    text.text = "What is 347.5 + 52.75?";
    text.options = {"400.25", "399.25", "400.35", "390.25"};
    h.form.showQuestion(text);
    QVERIFY(!frame->isVisible());
    QCOMPARE(h.control<QLabel>(QStringLiteral("LabelQn"))->text(), QString::fromStdString(text.text));
    QVERIFY(h.control<QLabel>(QStringLiteral("ImageQn"))->accessibleDescription().isEmpty());
    h.form.stopTick();
}

// A run of five charts, each drawn for the run rather than read from the bank, marked by the key its
// chart was made with; the wrong answer names the right one over the chart's worked solution.
void FormQnChartTest::dataInterpretationRunAsksMadeCharts() {
    Harness h;
    QVERIFY(h.exposed);
    h.click(QStringLiteral("CheckShowAnswer"));
    h.form.game().setQuestionsPerRun(5);
    h.startRun(QStringLiteral("m11"));
    QCOMPARE(h.state().questions.size(), std::size_t{5});
    auto* picture = h.control<QLabel>(QStringLiteral("ImageQn"));
    const QString outcomes = QStringLiteral("rrwrr");
    for (int i = 0; i < outcomes.size(); ++i) {
        const Question question = *h.state().current();
        QCOMPARE(int(h.state().position), i);
        QCOMPARE(question.id.source, QuestionId::Source::Generated);
        QVERIFY(question.chart.has_value());
        for (int slot = 0; slot < 2; ++slot) {
            QVERIFY(question.text != h.bank.cell(11, 1, slot, FieldQuestion));
        }
        const std::optional<Question> made = generateQuestion(11, Level::Medium, question.id.seed);
        QVERIFY(made.has_value());
        QCOMPARE(made->key, question.key);
        QCOMPARE(made->options, question.options);
        QVERIFY(h.control(QStringLiteral("FrameImageQN"))->isVisible());
        const QSize box = picture->size() - QSize(2, 2);
        QCOMPARE(pixels(picture->pixmap().toImage()),
                 pixels(questionChart(*question.chart, QString::fromStdString(question.text), box,
                                      h.form.devicePixelRatioF())
                            .toImage()));
        h.answerInTurn(QString(outcomes[i]));
        if (outcomes[i] == QLatin1Char('w')) {
            QCOMPARE(h.messages.size(), std::size_t{1});
            const QString right = QString::fromStdString(question.options[std::size_t(question.key)]);
            QCOMPARE(h.messages[0].text, QStringLiteral("The right answer is option %1: %2\n\n%3")
                                             .arg(QLatin1Char(static_cast<char>('A' + question.key)))
                                             .arg(right, QString::fromStdString(question.solution)));
        }
    }
    QCOMPARE(h.messages.size(), std::size_t{2});
    QCOMPARE(h.messages[1].text, results(4 * 10 - 7, 4, 1, 0));
    QVERIFY(h.control(QStringLiteral("FrameEnd"))->isVisible());
}

QTEST_MAIN(FormQnChartTest)
#include "FormQnChartTest.moc"
