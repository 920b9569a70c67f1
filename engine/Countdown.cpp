// The one-minute limit of a run: part of QuizGame, kept apart for its own tests.
#include "QuizGame.h"

std::string QuizGame::timeText(std::int16_t minutes, std::int16_t seconds) {
    return "0" + std::to_string(minutes) + " : " + (seconds >= 10 ? "" : "0") + std::to_string(seconds);
}

void QuizGame::InitTimer() {
    countdownMinutes = 1;
    countdownSeconds = 0;
    view_.setTimeText(timeText(countdownMinutes, countdownSeconds));
}

void QuizGame::Timer1_Timer() {
    --countdownSeconds;
    if (countdownSeconds < 0) {
        countdownSeconds = 59;
        --countdownMinutes;
        if (countdownMinutes < 0) {
            timeUp();
        }
    }
    view_.setTimeText(timeText(countdownMinutes, countdownSeconds));
}

void QuizGame::timeUp() {
    view_.stopTick();
    // A run that ran out of time was played: its score counts as the box shows it.
    recordRun();
    view_.messageBox("Time Up\rScore: " + std::to_string(score) + ".", MessageButtons::Ok);
    score = 0;
    showScore();
    for (std::int16_t mark = 0; mark < 5; ++mark) {
        view_.removeProgressMarkPicture(mark);
    }
    view_.setFrameImageQNVisible(false);
    InitTimer();
    view_.setFrameEndVisible(true);
}
