// Leaving and minimising the main window; its Help and High Scores windows.
#include "FormQn.h"

#include "ClickableLabel.h"
#include "FormHelp.h"
#include "FormHighScores.h"
#include "FormProgress.h"
#include "ImageFiles.h"
#include "QuizGame.h"
#include "RecordTexts.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>

namespace {

// X servers refuse a larger cursor with the whole connection; 64 pixels is what every one takes.
constexpr int largestCursor = 64;

// The link's cursor from its icon file, or the pointing hand when the icon cannot serve.
QCursor linkCursor() {
    const QSize largest(largestCursor, largestCursor);
    QPixmap icon = ImageFiles::load(QStringLiteral("images\\hyperlink.ico"), largest);
    if (icon.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    if (icon.width() > largest.width() || icon.height() > largest.height()) {
        icon = icon.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return QCursor(icon);
}

} // namespace

void FormQn::ButtonExit_Click() {
    const bool wasRunning = c_.Timer1->isActive();
    stopTick();
    MessageResult answer = MessageResult::No;
    {
        const QScopedValueRollback<bool> asking(exitQuestionOpen_, true);
        answer = messageBox("Do you really want to Exit the Game?", MessageButtons::YesNo);
    }
    if (answer == MessageResult::Yes) {
        exitConfirmed_ = true;
        hide();
        emit exitConfirmed();
        return;
    }
    if (wasRunning) {
        startTick();
    }
}

void FormQn::LabelMainClose_Click() {
    ButtonExit_Click();
}

// A close asked from outside (the window manager's close button, Alt+F4, the task bar) is the
// user's close box too: it asks first, and the window only hides when the user confirms.
void FormQn::closeEvent(QCloseEvent* event) {
    if (exitConfirmed_) {
        event->accept();
        return;
    }
    event->ignore();
    if (!exitQuestionOpen_) {
        ButtonExit_Click();
    }
}

void FormQn::LabelMainMinimize_Click() {
    showMinimized();
}

void FormQn::Label3_Click() {
    if (help_ == nullptr) {
        help_ = new FormHelp(this);
    }
    openPausing(help_);
}

void FormQn::LabelHighScores_Click() {
    if (highScoresWindow_ == nullptr) {
        // It asks through this window's hook as it stands at each question, not as it stood here.
        highScoresWindow_ = new FormHighScores(records_, this, &messageHook_);
        highScoresWindow_->setPractise(
            [this](std::vector<std::int16_t> modules) { practiseWeakest(modules); },
            [this] { return game_->state().inRun(); });
    }
    highScoresWindow_->refresh();
    openPausing(highScoresWindow_);
}

void FormQn::LabelProgress_Click() {
    openProgress(
        records_, this, [this](std::vector<std::int16_t> modules) { practiseWeakest(modules); },
        [this] { return game_->state().inRun(); });
}

void FormQn::practiseWeakest(const std::vector<std::int16_t>& modules) {
    // High Scores, when the progress window came from there, would hold the run behind it.
    if (highScoresWindow_ != nullptr && highScoresWindow_->isVisible()) {
        highScoresWindow_->reject();
    }
    raise();
    activateWindow();
    game_->startPractise(modules);
    if (game_->state().practised.empty()) {
        return;
    }
    // The page behind the run may be the root's, whose words ask for a module to be chosen.
    QStringList names;
    for (const std::int16_t module : game_->state().practised) {
        names << RecordTexts::moduleCaption(module);
    }
    c_.LabelBreadcrum1->setText(QStringLiteral("Module: Practise these"));
    setHintsText(QStringLiteral("Your weakest modules in turn: %1.")
                     .arg(names.join(QStringLiteral(", ")))
                     .toStdString());
}

void FormQn::openPausing(QDialog* window) {
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    // The window is modal to this one: a run cannot be played on while it is open, so its minute
    // waits, as it does for the exit question.
    stopTick();
    connect(window, &QDialog::finished, this, &FormQn::resumeAfterWindow, Qt::UniqueConnection);
    window->open();
}

void FormQn::resumeAfterWindow() {
    const RunState& state = game_->state();
    if (state.phase != Phase::QuestionShown || !state.timed || c_.Timer1->isActive()) {
        return;
    }
    // Closed while this window is minimised: the minute waits for the restore, as a run minimised
    // with its countdown running does.
    if (isMinimized()) {
        tag_ = QStringLiteral("Minimized");
    } else {
        startTick();
    }
}

void FormQn::LabelHere_MouseMove() {
    // Made at the first move, then kept: a move costs no reading of the Images folder.
    if (!linkCursorMade_) {
        linkCursorMade_ = true;
        c_.LabelHere->setCursor(linkCursor());
    }
}

void FormQn::Form_Resize() {
    if (isMinimized()) {
        if (c_.Timer1->isActive()) {
            stopTick();
            tag_ = QStringLiteral("Minimized");
        }
    } else if (tag_ == QStringLiteral("Minimized")) {
        tag_.clear();
        startTick();
    }
}

void FormQn::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}
