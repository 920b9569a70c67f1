#pragma once

#include "GameView.h"

#include <deque>
#include <string>
#include <vector>

// A GameView that keeps the last state and question it was asked to draw and answers message boxes
// from a script.
class RecordingView final : public GameView {
public:
    // What the window would report back.
    std::string selectedKey = "m19";
    Level level = Level::Medium;
    bool showAnswer = false;
    bool timed = true;

    // Answers for the next message boxes; an unscripted box is answered OK.
    std::deque<MessageResult> answers;

    RunState drawn;         // the last state drawn
    Question question;      // the last question shown
    int questionsShown = 0; // how many times a question was shown
    std::vector<std::string> messages;
    // The state on screen when each box of `messages` was shown.
    std::vector<RunState> behindMessages;
    bool tickRunning = false;
    // A box was shown while the tick ran, which would let time pass behind a modal dialog.
    bool messageWhileTicking = false;
    int tickStarts = 0;

    void showState(const RunState& state) override { drawn = state; }
    void showQuestion(const Question& shown) override {
        question = shown;
        ++questionsShown;
    }
    MessageResult messageBox(const std::string& text, MessageButtons buttons) override;
    void startTick() override {
        tickRunning = true;
        ++tickStarts;
    }
    void stopTick() override { tickRunning = false; }

    Level selectedLevel() const override { return level; }
    std::string selectedNodeKey() const override { return selectedKey; }
    bool showAnswerAfterMistake() const override { return showAnswer; }
    bool timeConstraint() const override { return timed; }

    // The buttons of each box of `messages`.
    std::vector<MessageButtons> buttons;
};
