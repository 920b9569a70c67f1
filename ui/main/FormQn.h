#pragma once

#include "FormQnControls.h"
#include "GameView.h"
#include "MainWindowParts.h"
#include "ProgramMessageBox.h"
#include "SkinnedWindow.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class FormHelp;
class FormHighScores;
class QDialog;
class QKeyEvent;
class QTreeWidgetItem;
class ModuleTreeNodes;
class PlayerRecords;
class QuizGame;
class RunPanel;
class RunReview;
class TickSchedule;

// The main window: the module tree, the start and end frames, the question area, the answer strip,
// the progress marks and the Next, Skip and Quit controls. Clicks go to the game; the game tells the
// window what to show through GameView.
class FormQn : public SkinnedWindow, public GameView {
    Q_OBJECT

public:
    // Creates the window over the program's parts and runs its initialisation: the load step, then
    // the tree.
    explicit FormQn(const MainWindowParts& parts, QWidget* parent = nullptr);
    ~FormQn() override;

    QuizGame& game() { return *game_; }
    PlayerRecords& records() { return records_; }
    // "Minimized" while minimising has paused the countdown, otherwise empty.
    const QString& Tag() const { return tag_; }
    void setMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }

    // GameView.
    void showState(const RunState& state) override;
    void showQuestion(const Question& question) override;
    MessageResult messageBox(const std::string& text, MessageButtons buttons) override;
    void startTick() override;
    void stopTick() override;
    Level selectedLevel() const override;
    std::string selectedNodeKey() const override;
    bool showAnswerAfterMistake() const override;
    bool timeConstraint() const override;

signals:
    // The user confirmed leaving; the window has hidden itself.
    void exitConfirmed();

public slots:
    void TreeViewModules_NodeClick(QTreeWidgetItem* node);
    void pictureStart_Click();
    void ButtonNext_Click();
    void ButtonSkip_Click();
    void ButtonQuit_Click();
    void ButtonExit_Click();
    void LabelMainClose_Click();
    void LabelMainMinimize_Click();
    void LabelHere_Click();
    void LabelHere_MouseMove();
    void LabelRetry_Click();
    void Label3_Click();
    void LabelHighScores_Click();
    void LabelProgress_Click();
    void OptionSimple_Click();
    void OptionAverage_Click();
    void OptionComplex_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void CheckShowAnswer_Click();
    void CheckTimeConstraint_Click();
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Page and button routines: the steps of drawing a state.
    void display_startFrame();
    void Hide_startFrame();
    void enableDiffoptionbutton();
    void disableDiffoptionbutton();
    void setFrameEndVisible(bool visible);
    void setTreeViewModulesEnabled(bool enabled);
    void setHintsText(std::string_view text);
    // The steps from one phase to the next.
    void drawRunStart();
    void drawEnd(Phase phase);
    void drawNewGame();
    // The module page's run length and the time the next run gets.
    void drawNextRun(const RunState& state);

    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    void connectHandlers();
    void connectKeyboard();
    // Tab goes through the controls in reading order.
    void orderTabs();
    // The tree's selected node changed, by a click or by the keyboard.
    void TreeViewModules_SelectionChanged(QTreeWidgetItem* selected);
    // Focus never rests on a control that is hidden or lies under a frame: it goes to `preferred`, or on.
    void keepFocusInReach(QWidget* preferred);
    // A question is on screen with Next, Skip and Quit in reach: the keys of a run work.
    bool questionShown() const;
    // Carries out a key pressed anywhere in the window; false leaves it to the control with the focus.
    bool windowKey(QKeyEvent* event);
    // Shows a window of the Help and High Scores hot spots, pausing a running countdown while it is open.
    void openPausing(QDialog* window);
    // The window has closed: a timed question's countdown, paused while it was open, goes on.
    void resumeAfterWindow();
    // Simple and Complex do what Medium does, for their own level.
    void levelSelected(Level level);
    static QString levelBreadcrumb(Level level);
    // Timer1 has fired: arms it for the next second of the schedule, then the countdown's tick.
    void countdownTick();

    const QuestionBank& bank_;
    PlayerRecords& records_;
    SideWindowOpeners sideWindows_;
    FormQnControls c_;
    std::unique_ptr<QuizGame> game_;
    std::unique_ptr<TickSchedule> tickSchedule_; // when Timer1's next tick is due
    std::unique_ptr<ModuleTreeNodes> treeNodes_;
    std::unique_ptr<RunPanel> runPanel_;
    RunReview* review_ = nullptr;     // over the end frame, owned as its sibling
    Phase drawnPhase_ = Phase::NoRun; // the game's phase as the window shows it
    QString tag_;
    FormHelp* help_ = nullptr; // created on first use, then shown again
    FormHighScores* highScoresWindow_ = nullptr;
    QTreeWidgetItem* nodeOfPress_ = nullptr; // the node the current mouse press made current
    MessageHook messageHook_;
    bool exitQuestionOpen_ = false;
    bool exitConfirmed_ = false; // the window may close: the user has said Yes to leaving
    bool linkCursorMade_ = false;
};
