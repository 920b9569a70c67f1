// The window draws the game's state: the steps from the phase it shows to the game's phase, in the
// order of the game's routines, then the score and the time.
#include "FormQn.h"

#include "ClickableLabel.h"
#include "ModuleCatalogue.h"
#include "ModulePage.h"
#include "QuizGame.h"
#include "RunLengthChooser.h"
#include "RunPanel.h"
#include "RunReview.h"
#include "StartPages.h"

#include <QFrame>
#include <QTreeWidget>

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
            runPanel_->clearOptionButton(); // the next question of the run
        } else if (was != Phase::QuestionShown) {
            drawRunStart();
        }
        break;
    case Phase::Answered:
        runPanel_->drawMarks(state);
        break;
    case Phase::Ended:
    case Phase::TimedOut:
    case Phase::Quit:
        if (was != state.phase) {
            drawEnd(state.phase);
            review_->offer(state);
        }
        break;
    }
    runPanel_->drawScoreAndTime(state);
    drawNextRun(state);
}

void FormQn::drawNextRun(const RunState& state) {
    if (!state.inRun()) {
        c_.startPages->modulePage().runLengthChooser().showNextRun(
            game_->questionsPerRun(), game_->nextRunLength(), state.secondsAllowed, timeConstraint(),
            state.mixedTest);
    }
}

void FormQn::showQuestion(const Question& question) {
    runPanel_->showQuestion(question);
}

void FormQn::drawRunStart() {
    // A retry starts from the end frame, with the last run's marks still there.
    review_->withdraw();
    setFrameEndVisible(false);
    runPanel_->hideProgressMarks();
    runPanel_->startRun();
    runPanel_->Enable_ButtonNext();
    runPanel_->Enable_ButtonQuit();
    Hide_startFrame();
    runPanel_->ShowOptionButton();
    runPanel_->enableFrameOptions();
    runPanel_->setQuestionVisible(true);
    setTreeViewModulesEnabled(false);
    disableDiffoptionbutton();
    // The hints box tells the method of the module played.
    setHintsText(hintFor(selectedNodeKey()));
}

void FormQn::drawEnd(Phase phase) {
    if (phase == Phase::TimedOut) {
        runPanel_->emptyMarks();
    } else if (phase == Phase::Quit) {
        runPanel_->HideOptionButton();
        runPanel_->setQuestionVisible(false);
        runPanel_->hideProgressMarks();
    }
    runPanel_->hidePicture();
    if (phase == Phase::Quit) {
        runPanel_->Disable_ButtonQuit();
    }
    setFrameEndVisible(true);
    c_.pictureStart->setEnabled(true);
    if (phase == Phase::Quit) {
        enableDiffoptionbutton();
    }
}

void FormQn::drawNewGame() {
    review_->withdraw();
    setFrameEndVisible(false);
    setTreeViewModulesEnabled(true);
    runPanel_->HideOptionButton();
    runPanel_->hideProgressMarks();
    runPanel_->setQuestionVisible(false);
    runPanel_->Disable_ButtonQuit();
    runPanel_->Disable_ButtonNext();
    display_startFrame();
    c_.pictureStart->setEnabled(true);
    runPanel_->clearOptionButton();
    enableDiffoptionbutton();
}
