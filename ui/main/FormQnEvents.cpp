// Leaving, minimising, moving and drawing the main window; its Help and High Scores windows.
#include "FormQn.h"

#include "ClickableLabel.h"
#include "FormHelp.h"
#include "FormHighScores.h"
#include "ImageFiles.h"
#include "QuizGame.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// The skin draws its own caption bar just below the cut-away strip; dragging it moves the window.
constexpr int captionBarTop = 22;
constexpr int captionBarBottom = 42;

} // namespace

void FormQn::ButtonExit_Click() {
    const bool wasRunning = c_.Timer1->isActive();
    stopTick();
    if (messageBox("Do you really want to Exit the Game?", MessageButtons::YesNo) == MessageResult::Yes) {
        hide();
        emit exitConfirmed();
        return;
    }
    if (wasRunning) {
        startTick();
    }
}

void FormQn::LabelMainClose_Click() {
    ButtonExit_Click();
}

void FormQn::LabelMainMinimize_Click() {
    showMinimized();
}

void FormQn::Label3_Click() {
    if (help_ == nullptr) {
        help_ = new FormHelp(this);
    }
    openPausing(help_);
}

void FormQn::LabelHighScores_Click() {
    if (highScoresWindow_ == nullptr) {
        highScoresWindow_ = new FormHighScores(game_->highScores(), this);
    }
    highScoresWindow_->refresh();
    openPausing(highScoresWindow_);
}

void FormQn::openPausing(QDialog* window) {
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    // The window is modal to this one: a run cannot be played on while it is open, so its minute
    // waits, as it does for the exit question.
    pausedForWindow_ = c_.Timer1->isActive();
    stopTick();
    connect(window, &QDialog::finished, this, &FormQn::resumeAfterWindow, Qt::UniqueConnection);
    window->open();
}

void FormQn::resumeAfterWindow() {
    if (!pausedForWindow_) {
        return;
    }
    pausedForWindow_ = false;
    // Closed while this window is minimised: the minute waits for the restore, as a run minimised
    // with its countdown running does.
    if (isMinimized()) {
        tag_ = QStringLiteral("Minimized");
    } else {
        startTick();
    }
}

void FormQn::LabelHere_MouseMove() {
    // Read on every move; without a readable icon the link keeps its pointing hand.
    const QPixmap icon = ImageFiles::load(QStringLiteral("images\\hyperlink.ico"));
    if (!icon.isNull()) {
        c_.LabelHere->setCursor(QCursor(icon));
    }
}

void FormQn::Form_Resize() {
    if (isMinimized()) {
        if (c_.Timer1->isActive()) {
            stopTick();
            tag_ = QStringLiteral("Minimized");
        }
    } else if (tag_ == QStringLiteral("Minimized")) {
        tag_.clear();
        startTick();
    }
}

void FormQn::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void FormQn::paintEvent(QPaintEvent*) {
    if (!skin_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, skin_);
    }
}

void FormQn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_ && screen() != nullptr) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
}

void FormQn::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const bool onCaptionBar =
        pos.y() >= captionBarTop && pos.y() < captionBarBottom && childAt(pos) == nullptr;
    if (event->button() != Qt::LeftButton || !onCaptionBar) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        return;
    }
    dragging_ = true;
    dragOffset_ = pos;
}

void FormQn::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void FormQn::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}
