#pragma once

#include <QMessageBox>
#include <QStringList>

class BenchApplication;

// Answers the program's real message boxes as a user does: once a box is shown and painted, a mouse
// press and release on the button it names, delivered to the box's window at the button's centre.
// Questions that go on with the run get their going-on answer: Yes (skip), Cancel (quit), OK.
class MessageBoxPresser {
public:
    explicit MessageBoxPresser(BenchApplication& app);
    ~MessageBoxPresser();
    MessageBoxPresser(const MessageBoxPresser&) = delete;
    MessageBoxPresser& operator=(const MessageBoxPresser&) = delete;

    int pressed() const { return pressed_; }
    // The text of the last box pressed.
    const QString& lastText() const { return lastText_; }

private:
    void press(QMessageBox* box);

    BenchApplication& app_;
    int pressed_ = 0;
    QString lastText_;
};
