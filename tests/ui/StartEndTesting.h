#pragma once

// Helpers shared by the tests of the start-up and closing windows and the instance guard.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <string>

#include <unistd.h>

namespace StartEndTesting {

// A guard name of this test process alone, so that a running game or a parallel test never meets it.
inline std::string uniqueGuardName() {
    static int counter = 0;
    return "quorvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// What the modal message box showed before the user answered it.
struct SeenMessage {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

// Presses Return on the next modal message box, as the user would, once it is open. Until then it
// looks again each time the event loop runs, a bounded number of times.
inline void answerNextMessage(SeenMessage* seen, int looksLeft = 200) {
    QTimer::singleShot(0, [seen, looksLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (looksLeft > 0) {
                answerNextMessage(seen, looksLeft - 1);
            }
            return;
        }
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen->buttons.append(box->standardButton(button));
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// Counts the ends of the process that a window asked for.
struct EndCounter {
    int ends = 0;
    auto seam() {
        return [this] { ++ends; };
    }
};

} // namespace StartEndTesting
