#pragma once

#include "RunState.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

struct FormQnControls;

// The run's part of the main window: the question or its picture, the four answer options, the
// progress marks, Next, Skip and Quit, the score and the time. The window draws the game's state
// through these steps, in the order of the game's routines.
class QLabel;

class RunPanel {
public:
    explicit RunPanel(const FormQnControls& controls);

    // A run begins: no mark of it is on screen yet.
    void startRun();
    // The marks of the questions answered so far, and Next while a question is left.
    void drawMarks(const RunState& state);
    // Time up: the marks keep their places but show nothing.
    void emptyMarks();
    void setQuestionVisible(bool visible);
    void hidePicture();
    void drawScoreAndTime(const RunState& state);
    // A run longer than the marks' row shows "7 of 20" in its place instead.
    void drawRunProgress(const RunState& state);
    // The time field: the time left in a run; between runs what the next run gets.
    void drawTime(const RunState& state);
    void showQuestion(const Question& question);

    void Enable_ButtonNext();
    void Disable_ButtonNext();
    void Enable_ButtonQuit();
    void Disable_ButtonQuit();
    void ShowOptionButton();
    void HideOptionButton();
    void clearOptionButton();
    void hideProgressMarks();
    void enableFrameOptions();

private:
    void DisplayImage(std::int16_t position, const std::string& imageName);
    void removeProgressMarkPicture(std::int16_t position);
    void setTimeText(const QString& shown);

    const FormQnControls& c_;
    QFont timeFont_; // the time field's font as laid out
    QLabel* LabelRunProgress = nullptr;
    std::vector<Mark> drawnMarks_;
};
