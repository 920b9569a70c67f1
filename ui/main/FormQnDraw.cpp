// The window draws the game's state: the steps from the phase it shows to the game's phase, in the
// order of the game's routines, then the score and the time.
#include "FormQn.h"

#include "ClickableLabel.h"
#include "ModuleCatalogue.h"
#include "QuizGame.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The progress mark's picture in the Images folder.
const char* markPicture(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return "right.jpg";
    case Mark::Wrong:
        return "wrong.jpg";
    case Mark::Skipped:
    case Mark::NotReached:
        break;
    }
    return "notattempted.JPG";
}

} // namespace

void FormQn::showState(const RunState& state) {
    const Phase was = drawnPhase_;
    drawnPhase_ = state.phase;
    switch (state.phase) {
    case Phase::NoRun:
        if (was != Phase::NoRun) {
            drawNewGame();
        }
        break;
    case Phase::QuestionShown:
        if (was == Phase::Answered) {
            clearOptionButton(); // the next question of the run
        } else if (was != Phase::QuestionShown) {
            drawRunStart();
        }
        break;
    case Phase::Answered:
        drawMarks(state);
        // Behind the results there is no question left for Next to answer.
        c_.ButtonNext->setEnabled(state.current() != nullptr);
        break;
    case Phase::Ended:
    case Phase::TimedOut:
    case Phase::Quit:
        if (was != state.phase) {
            drawEnd(state.phase);
        }
        break;
    }
    c_.LabelScore->setText(QString::number(state.score));
    drawTime(state);
}

void FormQn::drawRunStart() {
    drawnMarks_.clear();
    Enable_ButtonNext();
    Enable_ButtonQuit();
    Hide_startFrame();
    ShowOptionButton();
    enableFrameOptions();
    c_.LabelQn->setVisible(true);
    setTreeViewModulesEnabled(false);
    disableDiffoptionbutton();
    // The hints box tells the method of the module played.
    setHintsText(hintFor(selectedNodeKey()));
}

void FormQn::drawMarks(const RunState& state) {
    drawnMarks_.resize(state.marks.size(), Mark::NotReached);
    const std::size_t shown = std::min(state.marks.size(), c_.ImageQn1.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (state.marks[i] != Mark::NotReached && state.marks[i] != drawnMarks_[i]) {
            DisplayImage(static_cast<std::int16_t>(i), markPicture(state.marks[i]));
        }
    }
    drawnMarks_ = state.marks;
}

void FormQn::drawEnd(Phase phase) {
    if (phase == Phase::TimedOut) {
        // The marks keep their places but show nothing.
        for (std::size_t i = 0; i < c_.ImageQn1.size(); ++i) {
            removeProgressMarkPicture(static_cast<std::int16_t>(i));
        }
    } else if (phase == Phase::Quit) {
        HideOptionButton();
        c_.LabelQn->setVisible(false);
        hideProgressMarks();
    }
    c_.FrameImageQN->setVisible(false);
    if (phase == Phase::Quit) {
        Disable_ButtonQuit();
    }
    setFrameEndVisible(true);
    c_.pictureStart->setEnabled(true);
    if (phase == Phase::Quit) {
        enableDiffoptionbutton();
    }
}

void FormQn::drawNewGame() {
    setFrameEndVisible(false);
    setTreeViewModulesEnabled(true);
    HideOptionButton();
    hideProgressMarks();
    c_.LabelQn->setVisible(false);
    Disable_ButtonQuit();
    Disable_ButtonNext();
    display_startFrame();
    c_.pictureStart->setEnabled(true);
    clearOptionButton();
    enableDiffoptionbutton();
}

void FormQn::drawTime(const RunState& state) {
    // Between runs the field tells what the next run gets: with the time box unticked, no limit; the
    // field of an untimed run that has just ended says so too.
    const bool noLimit =
        state.inRun() ? !state.timed : !timeConstraint() || (state.phase == Phase::Ended && !state.timed);
    setTimeText(
        QString::fromStdString(noLimit ? QuizGame::noTimeLimitText : QuizGame::timeText(state.secondsLeft)));
}
