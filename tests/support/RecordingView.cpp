/*
 * Logs each message box with its buttons and the state drawn behind it, then answers it from the
 * script.
 */
#include "RecordingView.h"

MessageResult RecordingView::messageBox(const std::string& text, MessageButtons shownButtons) {
    // Stays true once any box has come while the tick ran, even if later boxes come after it
    // stopped.
    messageWhileTicking = messageWhileTicking || tickRunning;
    messages.push_back(text);
    buttons.push_back(shownButtons);
    behindMessages.push_back(drawn);
    MessageResult answer = MessageResult::Ok;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return answer;
}
