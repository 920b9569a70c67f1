#pragma once

#include "GameView.h"

#include <deque>
#include <string>
#include <vector>

// A GameView that records every call as one line, in order, and answers message boxes from a script.
class RecordingView final : public GameView {
public:
    // What the window would report back.
    std::string selectedKey = "m0";
    Level level = Level::Medium;
    bool optionSelected = false;
    bool showAnswer = false;
    bool timed = true;

    // Answers for the next message boxes; an unscripted box is answered OK.
    std::deque<MessageResult> answers;

    std::vector<std::string> log;
    std::vector<std::string> messages;
    bool tickRunning = false;
    std::string scoreText;
    std::string timeText;

    void clearLog() { log.clear(); }

    void display(const DisplayedQuestion& question) override;
    void DisplayImage(std::int16_t position, const std::string& imageName) override;
    void removeProgressMarkPicture(std::int16_t position) override;
    void hideProgressMarks01() override { record("hideProgressMarks01"); }

    void clearOptionButton() override;
    void ShowOptionButton() override { record("ShowOptionButton"); }
    void HideOptionButton() override { record("HideOptionButton"); }
    bool isAnswerOptionSelected() const override { return optionSelected; }

    void Enable_ButtonNext() override { record("Enable_ButtonNext"); }
    void Disable_ButtonNext() override { record("Disable_ButtonNext"); }
    void Enable_ButtonQuit() override { record("Enable_ButtonQuit"); }
    void Disable_ButtonQuit() override { record("Disable_ButtonQuit"); }
    void setButtonNextEnabled(bool enabled) override { record(enabled ? "ButtonNext on" : "ButtonNext off"); }

    void display_startFrame() override { record("display_startFrame"); }
    void Hide_startFrame() override { record("Hide_startFrame"); }
    void setFrameEndVisible(bool visible) override { record(visible ? "show FrameEnd" : "hide FrameEnd"); }
    void setFrameImageQNVisible(bool visible) override {
        record(visible ? "show FrameImageQN" : "hide FrameImageQN");
    }
    void setLabelQnVisible(bool visible) override { record(visible ? "show LabelQn" : "hide LabelQn"); }
    void enableFrameOptions() override { record("enable FrameOptions"); }
    void enablePictureStart() override { record("enable pictureStart"); }

    void enableDiffoptionbutton() override { record("enableDiffoptionbutton"); }
    void disableDiffoptionbutton() override { record("disableDiffoptionbutton"); }
    Level selectedLevel() const override { return level; }

    std::string selectedNodeKey() const override { return selectedKey; }
    void setTreeViewModulesEnabled(bool enabled) override { record(enabled ? "tree on" : "tree off"); }
    void setHintsText(const std::string& text) override { record("TextHints " + text); }

    void setScoreText(const std::string& text) override;
    void setTimeText(const std::string& text) override;
    void startTick() override;
    void stopTick() override;

    bool showAnswerAfterMistake() const override { return showAnswer; }
    bool timeConstraint() const override { return timed; }

    MessageResult messageBox(const std::string& text, MessageButtons buttons) override;

private:
    void record(std::string line) { log.push_back(std::move(line)); }
};
