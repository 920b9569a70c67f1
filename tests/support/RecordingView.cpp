#include "RecordingView.h"

void RecordingView::display(const DisplayedQuestion& question) {
    std::string line = question.picture ? "display picture " : "display ";
    line += question.text;
    for (const auto& option : question.options) {
        line += " | " + option;
    }
    record(line);
}

void RecordingView::DisplayImage(std::int16_t position, const std::string& imageName) {
    record("DisplayImage " + std::to_string(position) + " " + imageName);
}

void RecordingView::removeProgressMarkPicture(std::int16_t position) {
    record("removeProgressMarkPicture " + std::to_string(position));
}

void RecordingView::clearOptionButton() {
    optionSelected = false;
    record("clearOptionButton");
}

void RecordingView::setScoreText(const std::string& text) {
    scoreText = text;
    record("LabelScore " + text);
}

void RecordingView::setTimeText(const std::string& text) {
    timeText = text;
    record("LabelTime " + text);
}

void RecordingView::startTick() {
    tickRunning = true;
    record("startTick");
}

void RecordingView::stopTick() {
    tickRunning = false;
    record("stopTick");
}

MessageResult RecordingView::messageBox(const std::string& text, MessageButtons buttons) {
    const char* kind = buttons == MessageButtons::Ok      ? "OK"
                       : buttons == MessageButtons::YesNo ? "YesNo"
                                                          : "OKCancel";
    // A box shown while the tick runs would let time pass behind a modal dialog.
    record(std::string("message ") + kind + (tickRunning ? " while ticking: " : ": ") + text);
    messages.push_back(text);
    MessageResult answer = MessageResult::Ok;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return answer;
}
