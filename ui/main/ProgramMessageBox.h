#pragma once

#include "GameView.h"

#include <QString>

#include <functional>

class QWidget;

// Answers a message box in place of the user; tests set one so that no dialog blocks.
using MessageHook = std::function<MessageResult(const QString& text, MessageButtons buttons)>;

struct MessageBoxLook {
    QString title;          // empty: the program's caption
    QString objectName;     // for the tests and assistive tools that look for this box
    bool defaultNo = false; // Enter and Esc answer No: for a Yes that cannot be undone
};

// The program's one way to ask in a modal box: plain text, plain buttons, the text and the buttons in
// the middle, wide enough for the caption, over the middle of `parent`'s window. Closing a question box
// without a button is a refusal.
MessageResult showProgramMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                                    const MessageBoxLook& look = {});

// The hook's answer when there is one, otherwise the box's.
MessageResult askThrough(const MessageHook& hook, QWidget* parent, const QString& text,
                         MessageButtons buttons, const MessageBoxLook& look = {});
