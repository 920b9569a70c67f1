/*
 * Checks a FormQn against rules that tie together the run state, the visible frames, the countdown
 * timer and the open top-level windows. It returns one message per broken rule, or an empty list
 * when all hold. Every rule goes through the expect lambda, which only appends its text on
 * failure, so each rule is checked even after an earlier one breaks. Frames are found by object
 * name, and a question counts as shown whenever neither the start frame nor the end frame is
 * shown.
 */
#include "GameInvariants.h"

#include "FormFlashCard.h"
#include "FormHelp.h"
#include "FormHighScores.h"
#include "FormPrintPoster.h"
#include "FormQn.h"
#include "QuizGame.h"
#include "StrayWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A null widget counts as not shown, so a missing frame reads the same as a hidden one. isHidden
// looks only at the widget's own hidden flag, not at its parents.
bool shown(const QWidget* control) {
    return control != nullptr && !control->isHidden();
}

// The windows of the program: the main window, its Help and High Scores windows, the two side windows
// and the flash-card window's own questions and dialog, modal to it alone.
bool gameWindow(const QWidget& window) {
    return qobject_cast<const FormQn*>(&window) != nullptr ||
           qobject_cast<const FormHelp*>(&window) != nullptr ||
           qobject_cast<const FormHighScores*>(&window) != nullptr ||
           qobject_cast<const FormFlashCard*>(&window) != nullptr ||
           qobject_cast<const FormPrintPoster*>(&window) != nullptr ||
           qobject_cast<const FormFlashCard*>(window.parentWidget()) != nullptr;
}

// Counts only visible top-level widgets of the given class, so hidden windows that are still alive
// are not counted.
template <typename Window> int openWindows() {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        count += qobject_cast<const Window*>(window) != nullptr && window->isVisible() ? 1 : 0;
    }
    return count;
}

} // namespace

QStringList brokenInvariants(FormQn& form) {
    QStringList broken;
    const auto expect = [&broken](bool holds, const QString& rule) {
        if (!holds) {
            broken << rule;
        }
    };
    // The counts are cast to int so that comparisons with the signed score and position stay
    // signed.
    const RunState& game = form.game().state();
    const auto count = static_cast<int>(game.questions.size());
    const auto position = static_cast<int>(game.position);
    const auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeViewModules"));
    const auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    const bool startFrame = shown(form.findChild<QWidget*>(QStringLiteral("FrameStart")));
    const bool endFrame = shown(form.findChild<QWidget*>(QStringLiteral("FrameEnd")));
    const bool questionShown = !startFrame && !endFrame;
    // Help and High Scores count as open only while visible.
    const bool sideDialogOpen = openWindows<FormHelp>() + openWindows<FormHighScores>() > 0;

    // The bounds allow at most 20 points gained or 10 lost per question: with 10 questions the
    // score must lie between -100 and 200.
    expect(game.score >= -10 * count && game.score <= 20 * count,
           QStringLiteral("score %1 outside what %2 questions give").arg(game.score).arg(count));
    expect(game.rightCount >= 0 && game.wrongCount >= 0 && game.skippedCount >= 0 &&
               game.rightCount + game.wrongCount + game.skippedCount <= count,
           QStringLiteral("counts %1 right, %2 wrong, %3 skipped")
               .arg(game.rightCount)
               .arg(game.wrongCount)
               .arg(game.skippedCount));
    // Position may equal the count once the last question is passed, which the question-shown rule
    // below forbids while a question is on screen.
    expect(position >= 0 && position <= count, QStringLiteral("position %1").arg(position));
    expect(game.secondsLeft >= 0 && game.secondsLeft <= game.secondsAllowed,
           QStringLiteral("countdown %1 s").arg(game.secondsLeft));
    // The label must read exactly QString::number of the score, for example "-10" for -10.
    expect(form.findChild<QLabel*>(QStringLiteral("LabelScore"))->text() == QString::number(game.score),
           QStringLiteral("the score field does not show the score %1").arg(game.score));
    expect(!(startFrame && endFrame), QStringLiteral("start and end frames shown together"));
    expect(!questionShown || position < count,
           QStringLiteral("a question shown at position %1").arg(position));
    // The window shows what the game's phase says.
    expect(questionShown == game.inRun(), QStringLiteral("the frames do not show the game's phase"));
    expect(startFrame == (game.phase == Phase::NoRun), QStringLiteral("start frame outside the idle phase"));

    // The tree is for the idle pages only.
    if (tree->isEnabled()) {
        expect(startFrame && !endFrame, QStringLiteral("tree enabled outside the start frame"));
        expect(position == 0, QStringLiteral("tree enabled at position %1").arg(position));
    }
    // The minute runs only while a question waits for the user.
    if (timer->isActive()) {
        expect(questionShown, QStringLiteral("countdown running without a question shown"));
        expect(form.isVisible() && !form.isMinimized(),
               QStringLiteral("countdown running while minimised or hidden"));
        expect(!sideDialogOpen, QStringLiteral("countdown running while Help or High Scores is open"));
    }
    expect(openWindows<FormFlashCard>() <= 1 && openWindows<FormPrintPoster>() <= 1,
           QStringLiteral("more than one side window of a kind"));
    // gameWindow is passed as the predicate, and any window strayWindows reports fails the rule,
    // with all of them joined into one message.
    const QStringList strays = strayWindows(gameWindow);
    expect(strays.isEmpty(), QStringLiteral("unexpected windows: ") + strays.join(QStringLiteral(", ")));
    return broken;
}
