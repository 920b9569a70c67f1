#pragma once

#include "Level.h"
#include "RunState.h"

#include <string>

enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// What the game asks of the main window: to draw its state and a question, to ask the player in a box,
// to run the one-second tick, and what the player chose in the window. Texts are UTF-8; a multi-line
// message joins its lines with a single carriage return.
class GameView {
public:
    virtual ~GameView() = default;

    // Draws the state; called after every change the player sees.
    virtual void showState(const RunState& state) = 0;
    // Shows the question with its picture or text and its four option captions.
    virtual void showQuestion(const Question& question) = 0;
    // A modal box with the caption of the program; returns the button pressed.
    virtual MessageResult messageBox(const std::string& text, MessageButtons buttons) = 0;

    virtual void startTick() = 0;
    virtual void stopTick() = 0;

    virtual Level selectedLevel() const = 0;
    // The key of the module tree's selected node; empty when none is.
    virtual std::string selectedNodeKey() const = 0;
    // The window's check boxes: a box naming the right option after a wrong answer; the minute of a run.
    virtual bool showAnswerAfterMistake() const = 0;
    virtual bool timeConstraint() const = 0;
};
