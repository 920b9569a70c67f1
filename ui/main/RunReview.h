#pragma once

#include "RunState.h"
#include "SubjectResults.h"

#include <QFrame>

#include <array>
#include <cstddef>
#include <vector>

class ClickableLabel;
class QLabel;

// The review of an ended run, however it ended: each of its questions in turn with its text, its
// picture or its chart, the four options with the player's answer and the right one marked, how it went and
// the seconds it took, and its worked solution. It lies over the end frame, which offers it and a retry of
// the run's mistakes. Left and Right or Page Up and Page Down move, Home and End go to the first and
// the last question, Esc returns to the end frame.
class RunReview : public QFrame {
    Q_OBJECT

public:
    // Over `endFrame` in `window`, hidden; its links go on the end frame.
    RunReview(QWidget* window, QWidget* endFrame);

    // The run has ended: the end frame offers its review, a retry where it has mistakes, and a test's
    // results by subject.
    void offer(const RunState& state);
    // A new run or the start frame: the review closes.
    void withdraw();
    // Over the end frame at the run's first question.
    void open();
    // Back to the end frame, the keyboard's focus on its review link.
    void back();

    // The question shown, from 0.
    std::size_t position() const { return position_; }
    // The end frame's links, then the review's own, in reading order.
    std::vector<QWidget*> tabOrder() const;

signals:
    // "Retry the mistakes", on the end frame or in the review.
    void retryRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLinks(QWidget* endFrame);
    void showAt(std::size_t position);
    void showQuestion(const Question& question);
    void showOptions(const Question& question, int chosen);
    // Previous and Next where there is a question to go to; the focus leaves one that goes out.
    void enableMoves();

    RunState run_;
    std::size_t position_ = 0;

    QWidget* endFrame_;
    SubjectResults subjects_; // a test's, on the end frame beside the links
    ClickableLabel* reviewLink_ = nullptr;
    ClickableLabel* retryLink_ = nullptr;
    QLabel* retryNote_ = nullptr;

    QLabel* positionLabel_ = nullptr;
    QLabel* outcome_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* question_ = nullptr;
    QLabel* picture_ = nullptr;
    std::array<QLabel*, 4> options_{};
    QLabel* solution_ = nullptr;
    ClickableLabel* previous_ = nullptr;
    ClickableLabel* next_ = nullptr;
    ClickableLabel* retry_ = nullptr;
    ClickableLabel* back_ = nullptr;
};
