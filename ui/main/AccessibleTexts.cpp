/*
 * Builds what the main window tells assistive tools. It gives fixed names and descriptions to hot
 * spots and picture buttons, and a name to each progress mark from the picture it shows. It also
 * writes spoken descriptions of picture and chart questions, each ending with the question's
 * lettered options.
 */
#include "AccessibleTexts.h"

#include "ClickableLabel.h"
#include "FormQnControls.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <utility>

namespace AccessibleTexts {

void nameControls(FormQnControls& c) {
    // Each disabled button variant is a separate control, so each gets its own name. Every pointer
    // here is used without a check, so all the controls must exist before this is called.
    const std::pair<QWidget*, const char*> names[] = {
        {c.LabelMainClose, "Close"},
        {c.LabelMainMinimize, "Minimise"},
        {c.Label3, "Help"},
        {c.LabelHighScores, "High scores"},
        {c.ButtonExit, "Exit"},
        {c.ButtonNext, "Next question"},
        {c.ButtonNextDisabled, "Next question (not available)"},
        {c.ButtonSkip, "Skip question"},
        {c.ButtonSkipDisabled, "Skip question (not available)"},
        {c.ButtonQuit, "Quit module"},
        {c.ButtonQuitDisabled, "Quit module (not available)"},
        {c.pictureStart, "Start"},
        {c.LabelHere, "Click here to continue playing"},
        {c.picProdList, "Our product list: the Quor-vex products and the systems they run on"},
        {c.PictureHowToOrder, "How to order: our contact details"},
        {c.ImageQn, "Question picture"},
        {c.TreeViewModules, "Select module"},
        {c.TextHints, "Hint"},
        {c.FrameOptions, "Your answer"},
    };
    for (const auto& [control, name] : names) {
        control->setAccessibleName(QString::fromLatin1(name));
    }
    // These labels get descriptions rather than names because a label's shown text already serves
    // as its accessible name. The description says what the number means.
    c.LabelScore->setAccessibleDescription(QStringLiteral("Your score"));
    c.LabelTime->setAccessibleDescription(QStringLiteral("Time left"));
    c.LabelBreadcrum1->setAccessibleDescription(QStringLiteral("The module you are at"));
    c.LabelBreadcrum2->setAccessibleDescription(QStringLiteral("The difficulty level"));
}

QString progressMarkName(std::int16_t position, const std::string& imageName) {
    // The comparison ignores letter case, so "Right.JPG" counts as right. Any other picture,
    // including an empty name, reads as "not attempted".
    const QString picture = QString::fromStdString(imageName).toLower();
    QString outcome = QStringLiteral("not attempted");
    if (picture == QStringLiteral("right.jpg")) {
        outcome = QStringLiteral("right");
    } else if (picture == QStringLiteral("wrong.jpg")) {
        outcome = QStringLiteral("wrong");
    }
    // Positions are zero-based but are spoken one-based.
    return QStringLiteral("Question %1: %2").arg(position + 1).arg(outcome);
}

namespace {

// "; A: 24; B: 32 ..." after what precedes it, and the closing full stop.
QString withOptions(QString text, const Question& question) {
    // Joins the options as "text: A: 24; B: 32." The first option follows a colon and each later
    // one a semicolon, using the letter optionLetter gives for its index. With no options, only
    // the full stop is added.
    for (std::size_t i = 0; i < question.options.size(); ++i) {
        text += QStringLiteral("%1 %2: %3")
                    .arg(i == 0 ? QStringLiteral(":") : QStringLiteral(";"))
                    .arg(QLatin1Char(optionLetter(static_cast<int>(i))))
                    .arg(QString::fromStdString(question.options[i]));
    }
    return text + QLatin1Char('.');
}

} // namespace

QString pictureQuestionDescription(const Question& question) {
    return withOptions(QStringLiteral("Picture question %1. The question is drawn in the picture; choose one "
                                      "of the options")
                           .arg(QString::fromStdString(question.text)),
                       question);
}

QString chartQuestionDescription(const Question& question) {
    // question.chart must point to a chart, because it is dereferenced without a check.
    const Chart& chart = *question.chart;
    QString text = QStringLiteral("%1 The chart, %2")
                       .arg(QString::fromStdString(question.text), QString::fromStdString(chart.title));
    // The unit is added only when the chart has one.
    if (!chart.unit.empty()) {
        text += QStringLiteral(", in %1").arg(QString::fromStdString(chart.unit));
    }
    for (const Chart::Series& series : chart.series) {
        text += QStringLiteral(". %1").arg(QString::fromStdString(series.name));
        // Values are paired with categories only up to the shorter list, so extra entries on
        // either side are not read. For example, series "Sales" with categories Q1 and Q2 and
        // values 3.4 and 7.6 reads ". Sales: Q1 3, Q2 8", since 'f' with no decimals rounds.
        for (std::size_t i = 0; i < chart.categories.size() && i < series.values.size(); ++i) {
            text += QStringLiteral("%1 %2 %3")
                        .arg(i == 0 ? QStringLiteral(":") : QStringLiteral(","))
                        .arg(QString::fromStdString(chart.categories[i]))
                        .arg(series.values[i], 0, 'f', 0);
        }
    }
    // withOptions then appends ": A: ...; B: ..." and the closing full stop to this text.
    return withOptions(text + QStringLiteral(". Choose one of the options"), question);
}

} // namespace AccessibleTexts
