#include "RunPanel.h"

#include "AccessibleTexts.h"
#include "ChartDrawing.h"
#include "ClickableLabel.h"
#include "ControlKit.h"
#include "FormQnControls.h"
#include "FormQnLayout.h"
#include "ImageFiles.h"
#include "QuizGame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr double minimumTimePoints = 6.0;

// Question texts break their lines with a lone carriage return.
QString shownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// An option's caption is shown as it stands, an ampersand included.
QString caption(const std::string& text) {
    QString shown = shownText(text);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

void showAndEnable(QWidget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}

// The progress mark's picture in the Images folder.
const char* markPicture(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return "right.jpg";
    case Mark::Wrong:
        return "wrong.jpg";
    case Mark::Skipped:
    case Mark::NotReached:
        break;
    }
    return "notattempted.JPG";
}

} // namespace

RunPanel::RunPanel(const FormQnControls& controls) : c_(controls), timeFont_(controls.LabelTime->font()) {
    LabelRunProgress = ControlKit::textLabel(c_.LabelScore->parentWidget(), Layout::FormQn::LabelRunProgress,
                                             "", ControlKit::font(FormQnFonts::field), Qt::AlignCenter);
    LabelRunProgress->setWordWrap(false);
    ControlKit::setBackground(LabelRunProgress, c_.LabelScore->palette().color(QPalette::Window));
    LabelRunProgress->hide();
}

void RunPanel::drawRunProgress(const RunState& state) {
    const bool shown = state.questions.size() > c_.ImageQn1.size() &&
                       (state.inRun() || state.phase == Phase::Ended || state.phase == Phase::TimedOut);
    LabelRunProgress->setVisible(shown);
    if (shown) {
        const std::size_t on = std::min(state.position + 1, state.questions.size());
        LabelRunProgress->setText(QStringLiteral("%1 of %2").arg(on).arg(state.questions.size()));
        LabelRunProgress->raise();
    }
}

void RunPanel::startRun() {
    drawnMarks_.clear();
}

void RunPanel::drawMarks(const RunState& state) {
    drawnMarks_.resize(state.marks.size(), Mark::NotReached);
    // A longer run than the row holds counts its questions instead (drawRunProgress).
    const std::size_t shown = state.marks.size() <= c_.ImageQn1.size() ? state.marks.size() : 0;
    for (std::size_t i = 0; i < shown; ++i) {
        if (state.marks[i] != Mark::NotReached && state.marks[i] != drawnMarks_[i]) {
            DisplayImage(static_cast<std::int16_t>(i), markPicture(state.marks[i]));
        }
    }
    drawnMarks_ = state.marks;
    // Behind the results there is no question left for Next to answer.
    c_.ButtonNext->setEnabled(state.current() != nullptr);
}

void RunPanel::emptyMarks() {
    for (std::size_t i = 0; i < c_.ImageQn1.size(); ++i) {
        removeProgressMarkPicture(static_cast<std::int16_t>(i));
    }
}

void RunPanel::setQuestionVisible(bool visible) {
    c_.LabelQn->setVisible(visible);
}

void RunPanel::hidePicture() {
    c_.FrameImageQN->setVisible(false);
}

void RunPanel::drawScoreAndTime(const RunState& state) {
    c_.LabelScore->setText(QString::number(state.score));
    drawTime(state);
    drawRunProgress(state);
}

void RunPanel::drawTime(const RunState& state) {
    // Between runs the field tells what the next run gets: with the time box unticked, no limit; the
    // field of an untimed run that has just ended says so too.
    const bool noLimit =
        state.inRun() ? !state.timed
                      : !c_.CheckTimeConstraint->isChecked() || (state.phase == Phase::Ended && !state.timed);
    setTimeText(
        QString::fromStdString(noLimit ? QuizGame::noTimeLimitText : QuizGame::timeText(state.secondsLeft)));
}

void RunPanel::Enable_ButtonNext() {
    showAndEnable(c_.ButtonNext, true);
    showAndEnable(c_.ButtonNextDisabled, false);
}

void RunPanel::Disable_ButtonNext() {
    showAndEnable(c_.ButtonNextDisabled, true);
    showAndEnable(c_.ButtonNext, false);
}

void RunPanel::Enable_ButtonQuit() {
    showAndEnable(c_.ButtonQuit, true);
    showAndEnable(c_.ButtonQuitDisabled, false);
}

void RunPanel::Disable_ButtonQuit() {
    showAndEnable(c_.ButtonQuitDisabled, true);
    showAndEnable(c_.ButtonQuit, false);
}

// Each letter shows and hides with its option.
void RunPanel::ShowOptionButton() {
    for (std::size_t i = 0; i < c_.Option.size(); ++i) {
        c_.Option[i]->show();
        c_.LabelOptionLetter[i]->show();
    }
}

void RunPanel::HideOptionButton() {
    for (std::size_t i = 0; i < c_.Option.size(); ++i) {
        c_.Option[i]->hide();
        c_.LabelOptionLetter[i]->hide();
    }
}

void RunPanel::clearOptionButton() {
    // An exclusive group keeps one button selected; none may be selected before an answer.
    c_.answerOptions->setExclusive(false);
    for (QRadioButton* option : c_.Option) {
        option->setChecked(false);
    }
    c_.answerOptions->setExclusive(true);
}

void RunPanel::showQuestion(const Question& question) {
    const QString text = shownText(question.text);
    c_.ImageQn->setAccessibleDescription(question.chart ? AccessibleTexts::chartQuestionDescription(question)
                                         : question.picture
                                             ? AccessibleTexts::pictureQuestionDescription(question)
                                             : QString());
    // A chart is drawn at run time in the place and size of a bank picture, its question at its top.
    const bool drawn = question.picture || question.chart.has_value();
    if (drawn) {
        const QSize visible(c_.FrameImageQN->width() - 2, c_.FrameImageQN->height() - c_.ImageQn->y() - 2);
        c_.ImageQn->clear(); // let go of the last picture before the next one is decoded
        const QPixmap picture =
            question.chart ? questionChart(*question.chart, text, visible, c_.ImageQn->devicePixelRatioF())
                           : ImageFiles::loadOrPlaceholder(QStringLiteral("Images\\") + text, visible);
        c_.ImageQn->setPixmap(picture);
        c_.ImageQn->resize(picture.deviceIndependentSize().toSize() +
                           QSize(2, 2)); // the picture and its one-pixel border
        c_.FrameImageQN->show();
    }
    c_.LabelQn->setText(text);
    for (std::size_t i = 0; i < c_.Option.size(); ++i) {
        // The letter stands beside the option already; an option that is only its letter is named by it.
        const std::string beside = captionBesideLetter(question, static_cast<int>(i));
        c_.Option[i]->setText(caption(beside));
        c_.Option[i]->setAccessibleName(beside.empty() ? c_.LabelOptionLetter[i]->text() : QString());
    }
    if (!drawn) {
        c_.FrameImageQN->hide();
    }
}

void RunPanel::DisplayImage(std::int16_t position, const std::string& imageName) {
    if (position < 0 || static_cast<std::size_t>(position) >= c_.ImageQn1.size()) {
        return;
    }
    QLabel* mark = c_.ImageQn1[static_cast<std::size_t>(position)];
    mark->show();
    mark->setAccessibleName(AccessibleTexts::progressMarkName(position, imageName));
    mark->setPixmap(ImageFiles::loadOrPlaceholder(
        QStringLiteral("Images\\") + QString::fromStdString(imageName), mark->size()));
}

void RunPanel::removeProgressMarkPicture(std::int16_t position) {
    QLabel* mark = c_.ImageQn1[static_cast<std::size_t>(position)];
    mark->clear();
    mark->setAccessibleName(QString());
    mark->repaint();
}

void RunPanel::hideProgressMarks() {
    for (QLabel* mark : c_.ImageQn1) {
        mark->hide();
    }
}

void RunPanel::enableFrameOptions() {
    c_.FrameOptions->setEnabled(true);
    // A run has begun: the keyboard starts at its answers, and Enter answers as Next does.
    if (c_.FrameOptions->window()->focusWidget() != nullptr) {
        c_.Option[0]->setFocus(Qt::OtherFocusReason);
    }
}

void RunPanel::setTimeText(const QString& shown) {
    c_.LabelTime->setText(shown);
    // The time always fits its box; a longer text (an untimed run's "No limit") gets a smaller font.
    QFont fitted = timeFont_;
    const QRect room = c_.LabelTime->contentsRect();
    const auto fits = [&](const QFont& font) {
        return room.contains(QFontMetrics(font).boundingRect(room, int(c_.LabelTime->alignment()), shown));
    };
    while (fitted.pointSizeF() > minimumTimePoints && !fits(fitted)) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    c_.LabelTime->setFont(fitted);
}
