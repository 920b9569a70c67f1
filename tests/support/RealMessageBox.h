#pragma once

// Answers the real message boxes a window opens, as a user does: a click on one of the box's
// buttons, or Enter or Esc sent to the box. The box runs its own event loop, so the answer comes
// from a timer that looks for the box from inside that loop.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

class RealMessageBox : public QObject {
public:
    enum class Press { Mouse, Enter, Escape };

    // What a box showed and what was done to it.
    struct Seen {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        int width = 0;
    };

    // Chooses the answer once the box is on screen: the button to click with the mouse (ignored for
    // Enter and Escape) and how it is pressed.
    using Chooser = std::function<std::pair<QMessageBox::StandardButton, Press>(const QMessageBox&)>;

    RealMessageBox() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, &RealMessageBox::look);
    }

    // Answers every box that opens from now on, each as `choose` says, until stop().
    void answerEach(Chooser choose) {
        choose_ = std::move(choose);
        timer_.start();
    }
    // Answers the boxes with the same button, pressed the same way.
    void answerEach(QMessageBox::StandardButton button, Press how) {
        answerEach([button, how](const QMessageBox&) { return std::make_pair(button, how); });
    }
    void stop() { timer_.stop(); }

    const QList<Seen>& seen() const { return seen_; }
    // False when the chosen button was not on the box; the box is then closed with Esc.
    bool allPressed() const { return allPressed_; }

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box is marked once answered: the next box may be made at the same address.
        if (box == nullptr || !box->isVisible() || box->property(answeredMark).toBool()) {
            return;
        }
        box->setProperty(answeredMark, true);
        QMessageBox::StandardButtons buttons;
        for (QAbstractButton* button : box->buttons()) {
            buttons |= box->standardButton(button);
        }
        seen_.push_back({box->windowTitle(), box->text(), buttons, box->width()});
        auto [button, how] = choose_(*box);
        QAbstractButton* target = box->button(button);
        if (how == Press::Mouse && target == nullptr) {
            allPressed_ = false;
            how = Press::Escape;
        }
        // The box closes inside these calls; the next box, if any, is looked for on the next round.
        if (how == Press::Mouse) {
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            QTest::keyClick(box->windowHandle(), how == Press::Enter ? Qt::Key_Return : Qt::Key_Escape);
        }
    }

    QTimer timer_;
    Chooser choose_;
    QList<Seen> seen_;
    static constexpr const char* answeredMark = "answeredByTest";
    bool allPressed_ = true;
};
