#pragma once

#include "Level.h"

#include <array>
#include <cstdint>
#include <string>

// What the game shows for one question.
struct DisplayedQuestion {
    bool picture = false;               // true: `text` names a picture of the Images folder
    std::string text;                   // field 0 of the row, as stored
    std::array<std::string, 4> options; // captions of Option1 to Option4
};

enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// Everything the game and the countdown ask of the main window. Texts are UTF-8; a multi-line
// message joins its lines with a single carriage return.
class GameView {
public:
    virtual ~GameView() = default;

    // Shows the question, its picture or text, and the four option captions; the game starts the tick.
    virtual void display(const DisplayedQuestion& question) = 0;
    // Shows progress mark `position` with the picture of the Images folder named `imageName`.
    virtual void DisplayImage(std::int16_t position, const std::string& imageName) = 0;
    // Removes the picture of progress mark `position` and repaints it; its visibility stays.
    virtual void removeProgressMarkPicture(std::int16_t position) = 0;
    virtual void hideProgressMarks01() = 0;

    virtual void clearOptionButton() = 0;
    virtual void ShowOptionButton() = 0;
    virtual void HideOptionButton() = 0;
    virtual bool isAnswerOptionSelected() const = 0;

    virtual void Enable_ButtonNext() = 0;
    virtual void Disable_ButtonNext() = 0;
    virtual void Enable_ButtonQuit() = 0;
    virtual void Disable_ButtonQuit() = 0;
    // The Next image's own enabled state; its look and visibility stay.
    virtual void setButtonNextEnabled(bool enabled) = 0;

    virtual void display_startFrame() = 0;
    virtual void Hide_startFrame() = 0;
    virtual void setFrameEndVisible(bool visible) = 0;
    virtual void setFrameImageQNVisible(bool visible) = 0;
    virtual void setLabelQnVisible(bool visible) = 0;
    virtual void enableFrameOptions() = 0;
    virtual void enablePictureStart() = 0;

    virtual void enableDiffoptionbutton() = 0;
    virtual void disableDiffoptionbutton() = 0;
    virtual Level selectedLevel() const = 0;

    virtual std::string selectedNodeKey() const = 0;
    virtual void setTreeViewModulesEnabled(bool enabled) = 0;
    virtual void setHintsText(const std::string& text) = 0;

    virtual void setScoreText(const std::string& text) = 0;
    virtual void setTimeText(const std::string& text) = 0;
    virtual void startTick() = 0;
    virtual void stopTick() = 0;

    // The window's check boxes: a box naming the right option after a wrong answer; the minute of a run.
    virtual bool showAnswerAfterMistake() const = 0;
    virtual bool timeConstraint() const = 0;

    // A modal box with the caption of the program; returns the button pressed.
    virtual MessageResult messageBox(const std::string& text, MessageButtons buttons) = 0;
};
