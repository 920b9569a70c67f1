/*
 * Shows a finished run one question at a time in a frame over the window, and puts the Review
 * answers link, the Retry the mistakes link and a retry note on the end frame. offer keeps the run
 * and decides which links show; open shows the frame at the first question. showAt redraws the
 * position, outcome, counts, question or picture, option rows and worked solution from the kept
 * run. The move links and the arrow, page, Home and End keys all go through showAt, while Back or
 * Esc hides the frame.
 */
#include "RunReview.h"

#include "AccessibleTexts.h"
#include "ChartDrawing.h"
#include "ClickableLabel.h"
#include "ControlKit.h"
#include "FormQnControls.h"
#include "ImageFiles.h"
#include "LayoutQt.h"
#include "RunReviewLayout.h"
#include "RunSummary.h"
#include "TextConversion.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

using namespace ControlKit;
namespace L = Layout::RunReview;

const QColor reviewBack = LayoutQt::colour(Palette::endFrame);
const QColor linkText = LayoutQt::colour(Palette::link);
// Disabled links take this grey through link's Disabled palette group, so a move that cannot be
// made looks so.
const QColor disabledLinkText(0xA0, 0xA0, 0xA8);
const QColor headingText = LayoutQt::colour(Palette::slate);
const QColor pageText = LayoutQt::colour(Palette::gold);
const QColor rightBack(0xD4, 0xEE, 0xCC);
const QColor rightText(0x1E, 0x6E, 0x1E);
const QColor wrongBack(0xF6, 0xD4, 0xCE);
const QColor wrongText(0xB0, 0x20, 0x10);

// Texts of the bank and of generators break their lines with a carriage return or a line feed.
QString shownText(const std::string& text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A label built by place at its control that shows its text literally, top-left; wrap lets long
// texts run over several lines.
QLabel* plainLabel(QWidget* parent, const Layout::Control& control, const FontUse& use, bool wrap) {
    auto* label = place<QLabel>(parent, control);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font(use));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A clickable label styled as a link: it takes focus by Tab only, not by a click, and greys out
// when disabled.
ClickableLabel* link(QWidget* parent, const Layout::Control& control, const char* text, const FontUse& use) {
    auto* label = place<ClickableLabel>(parent, control);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromLatin1(text));
    label->setFont(font(use));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFocusPolicy(Qt::TabFocus);
    label->setCursor(Qt::PointingHandCursor);
    setTextColour(label, linkText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledLinkText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledLinkText);
    label->setPalette(palette);
    return label;
}

// The picture scaled down, never up, to fit `place`, drawn for the screen's device pixels.
QPixmap fitted(const QPixmap& picture, QSize place, qreal ratio) {
    const QSize size = picture.deviceIndependentSize().toSize();
    if (size.width() <= place.width() && size.height() <= place.height()) {
        return picture;
    }
    // Example: a 400×300 picture in a 200×200 place fits to 200×150 logical pixels, scaled to
    // 400×300 device pixels at ratio 2.
    QPixmap scaled = picture.scaled(size.scaled(place, Qt::KeepAspectRatio) * ratio, Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation);
    // Marks the device pixels, so the label shows them at the logical size and sharp on dense
    // screens.
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// What an option's row adds to its caption: the player's answer, the right one, or both.
QString optionNote(bool right, bool chosen) {
    if (right && chosen) {
        return QStringLiteral("   \u2014 your answer, right");
    }
    if (right) {
        return QStringLiteral("   \u2014 right answer");
    }
    return chosen ? QStringLiteral("   \u2014 your answer") : QString();
}

// The back colour shows only because each option label has autoFillBackground set in the
// constructor.
void paintRow(QLabel* row, const QColor& back, const QColor& text) {
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    row->setPalette(palette);
}

} // namespace

// The frame is a child of the window, while its two links and the retry note live on endFrame;
// subjects_ is built on endFrame too.
RunReview::RunReview(QWidget* window, QWidget* endFrame)
    : QFrame(window), endFrame_(endFrame), subjects_(endFrame) {
    setObjectName(LayoutQt::name(L::FrameReview));
    setGeometry(LayoutQt::rect(L::FrameReview));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(this, reviewBack);
    setTextColour(this, headingText);
    setAccessibleName(QStringLiteral("Review of the run"));
    // Starts hidden: only open shows it, once offer has given it a run.
    hide();
    buildLinks(endFrame);

    positionLabel_ = plainLabel(this, L::LabelReviewPosition, FormQnFonts::steps, false);
    outcome_ = plainLabel(this, L::LabelReviewOutcome, FormQnFonts::textBold, false);
    outcome_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    counts_ = plainLabel(this, L::LabelReviewCounts, FormQnFonts::text, true);
    // As large as the run shows it.
    question_ = plainLabel(this, L::LabelReviewQuestion, FormQnFonts::question, true);
    question_->setAlignment(Qt::AlignCenter);
    picture_ = place<QLabel>(this, L::ImageReviewQuestion);
    picture_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picture_->setAccessibleName(QStringLiteral("Question picture"));
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = plainLabel(this, L::LabelReviewOption[i], FormQnFonts::option, false);
        options_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Needed for paintRow's Window colour to fill the row behind the text.
        options_[i]->setAutoFillBackground(true);
    }
    solution_ = plainLabel(this, L::LabelReviewSolution, FormQnFonts::option, true);
    setTextColour(solution_, pageText);

    previous_ = link(this, L::ButtonReviewPrevious, "< Previous", FormQnFonts::textBold);
    next_ = link(this, L::ButtonReviewNext, "Next >", FormQnFonts::textBold);
    retry_ = link(this, L::ButtonReviewRetry, "Retry the mistakes", FormQnFonts::textBold);
    back_ = link(this, L::ButtonReviewBack, "Back (Esc)", FormQnFonts::textBold);
    back_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At position 0, position_ - 1 wraps to the largest size_t, which showAt's range check turns
    // away.
    connect(previous_, &ClickableLabel::clicked, this, [this] { showAt(position_ - 1); });
    connect(next_, &ClickableLabel::clicked, this, [this] { showAt(position_ + 1); });
    // Retry inside the review sends the same retryRequested as the end frame's link.
    connect(retry_, &ClickableLabel::clicked, this, &RunReview::retryRequested);
    connect(back_, &ClickableLabel::clicked, this, &RunReview::back);
}

// The end frame's controls start hidden; offer shows those that apply to the run just ended.
void RunReview::buildLinks(QWidget* endFrame) {
    reviewLink_ = link(endFrame, L::LabelReview, "Review answers", FormQnFonts::steps);
    retryLink_ = link(endFrame, L::LabelRetry, "Retry the mistakes", FormQnFonts::steps);
    retryNote_ = plainLabel(endFrame, L::LabelRetryNote, FormQnFonts::text, true);
    retryNote_->setText(
        QStringLiteral("A retry asks again what was wrong, skipped or not reached. Its answers count in "
                       "Progress; its score is not kept in High Scores."));
    setTextColour(retryNote_, pageText);
    for (QWidget* control : {static_cast<QWidget*>(reviewLink_), static_cast<QWidget*>(retryLink_),
                             static_cast<QWidget*>(retryNote_)}) {
        control->hide();
    }
    connect(reviewLink_, &ClickableLabel::clicked, this, &RunReview::open);
    connect(retryLink_, &ClickableLabel::clicked, this, &RunReview::retryRequested);
}

// Keeps its own copy, so the review still reads the run after the game's state moves on; review
// shows for any run with questions, retry and its note only where RunSummary finds mistakes.
void RunReview::offer(const RunState& state) {
    run_ = state;
    const bool anyQuestion = !run_.questions.empty();
    const bool mistakes = !RunSummary::mistakes(run_).empty();
    reviewLink_->setVisible(anyQuestion);
    retryLink_->setVisible(mistakes);
    retryNote_->setVisible(mistakes);
    retry_->setVisible(mistakes);
    subjects_.offer(run_);
    hide();
}

void RunReview::withdraw() {
    hide();
    subjects_.withdraw();
    // Clearing the run leaves open nothing to show, so a late click on the link does nothing.
    run_ = RunState();
}

void RunReview::open() {
    // A run with no questions has nothing to review; offer hides its link too.
    if (run_.questions.empty()) {
        return;
    }
    show();
    raise();
    // showAt runs first so the move links are enabled for position 0; the focus then goes to Next,
    // or to Back for a one-question run.
    showAt(0);
    (next_->isEnabled() ? next_ : back_)->setFocus(Qt::OtherFocusReason);
}

void RunReview::back() {
    // Checked before hide, since hiding moves the focus out of the frame's children.
    const bool hadFocus = isAncestorOf(focusWidget()) || hasFocus();
    hide();
    // The focus returns to the Review answers link when it was in the review or nowhere in the
    // window, so the keyboard is not left stranded.
    if (hadFocus || endFrame_->window()->focusWidget() == nullptr) {
        reviewLink_->setFocus(Qt::OtherFocusReason);
    }
}

// The order the window chains Tab through: the end frame's links, then the review's moves, retry
// and back.
std::vector<QWidget*> RunReview::tabOrder() const {
    return {reviewLink_, retryLink_, previous_, next_, retry_, back_};
}

void RunReview::keyPressEvent(QKeyEvent* event) {
    // Any modifier other than the keypad's leaves the key to QFrame's default handling, so
    // combinations such as Alt+Left pass on; keypad arrows still count.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    const std::size_t last = run_.questions.empty() ? 0 : run_.questions.size() - 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (position_ > 0) {
            showAt(position_ - 1);
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // Clamped to the last question, so Right at the end only redraws it.
        showAt(std::min(position_ + 1, last));
        break;
    case Qt::Key_Home:
        showAt(0);
        break;
    case Qt::Key_End:
        showAt(last);
        break;
    case Qt::Key_Escape:
        back();
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // Only handled keys are accepted; the others returned above so they can travel on.
    event->accept();
}

void RunReview::showAt(std::size_t position) {
    // Positions past the end are ignored, leaving the shown question and position_ as they were.
    if (position >= run_.questions.size()) {
        return;
    }
    position_ = position;
    const Question& question = run_.questions[position];
    positionLabel_->setText(QStringLiteral("Question %1 of %2")
                                .arg(position + 1)
                                .arg(static_cast<qsizetype>(run_.questions.size())));
    // marks and chosen may be shorter than questions; a question past them counts as not reached
    // with no choice.
    const Mark mark = position < run_.marks.size() ? run_.marks[position] : Mark::NotReached;
    outcome_->setText(toQString(RunSummary::outcomeText(run_, position)));
    setTextColour(outcome_, mark == Mark::Right ? rightText : mark == Mark::Wrong ? wrongText : headingText);
    counts_->setText(toQString(RunSummary::countsText(run_)));
    showQuestion(question);
    showOptions(question, position < run_.chosen.size() ? run_.chosen[position] : RunState::noChoice);
    solution_->setText(question.solution.empty()
                           ? QString()
                           : QStringLiteral("Worked solution: ") + shownText(question.solution));
    enableMoves();
}

// Shows either the picture or the text, never both: a picture or chart question hides the text
// label.
void RunReview::showQuestion(const Question& question) {
    const QSize place = LayoutQt::size(L::ImageReviewQuestion.rect);
    // Cleared first so the last picture is let go before the next is read or drawn.
    picture_->clear();
    if (question.picture || question.chart) {
        // Read or drawn as the run shows it, then made small enough for the review's place.
        const QPixmap shown =
            question.chart
                ? questionChart(*question.chart, shownText(question.text), place, devicePixelRatioF())
                : fitted(ImageFiles::loadOrPlaceholder(QStringLiteral("Images\\") + toQString(question.text),
                                                       place),
                         place, devicePixelRatioF());
        picture_->setPixmap(shown);
        picture_->setAccessibleDescription(question.chart
                                               ? AccessibleTexts::chartQuestionDescription(question)
                                               : AccessibleTexts::pictureQuestionDescription(question));
        picture_->show();
        question_->hide();
        return;
    }
    picture_->setAccessibleDescription(QString());
    picture_->hide();
    question_->setText(shownText(question.text));
    question_->show();
}

void RunReview::showOptions(const Question& question, int chosen) {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int option = static_cast<int>(i);
        const bool right = option == question.key;
        const bool isChosen = option == chosen;
        // An option with no caption shows only its letter and then its note, e.g. "B   — your
        // answer".
        const QString letter(QLatin1Char(optionLetter(option)));
        const QString caption = shownText(captionBesideLetter(question, option));
        options_[i]->setText((caption.isEmpty() ? letter : letter + QStringLiteral("   ") + caption) +
                             optionNote(right, isChosen));
        // The right row is green even when chosen; a chosen wrong row is red; the others keep the
        // review's back.
        if (right) {
            paintRow(options_[i], rightBack, rightText);
        } else if (isChosen) {
            paintRow(options_[i], wrongBack, wrongText);
        } else {
            paintRow(options_[i], reviewBack, headingText);
        }
    }
}

// Example: Next pressed with the focus on it, reaching the last of 5 questions, sends the focus to
// Previous before Next is disabled; in a one-question run it goes to Back.
void RunReview::enableMoves() {
    const bool first = position_ == 0;
    const bool last = position_ + 1 >= run_.questions.size();
    // A link about to go out hands the focus on first, to one that is in, so that the keyboard stays
    // in the review.
    previous_->setEnabled(previous_->isEnabled() || !first);
    next_->setEnabled(next_->isEnabled() || !last);
    if ((first && previous_->hasFocus()) || (last && next_->hasFocus())) {
        (first && !last ? next_ : last && !first ? previous_ : back_)->setFocus(Qt::OtherFocusReason);
    }
    previous_->setEnabled(!first);
    next_->setEnabled(!last);
}
