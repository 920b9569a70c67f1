/*
 * Keeps two labels on the end frame, a heading and lines of per-subject results, which offer fills
 * and shows only for a mixed test and withdraw hides and empties.
 */
#include "SubjectResults.h"

#include "ControlKit.h"
#include "FormQnControls.h"
#include "LayoutQt.h"
#include "MixedTest.h"
#include "RunReviewLayout.h"
#include "TextConversion.h"

#include <QLabel>

namespace {

namespace L = Layout::RunReview;

// Each label is placed by its layout control, plain text aligned to the top left, coloured, and
// hidden until offered.
QLabel* endFrameLabel(QWidget* endFrame, const Layout::Control& control, const ControlKit::FontUse& use,
                      Palette::Rgb colour) {
    auto* label = ControlKit::place<QLabel>(endFrame, control);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ControlKit::font(use));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlKit::setTextColour(label, LayoutQt::colour(colour));
    label->hide();
    return label;
}

} // namespace

SubjectResults::SubjectResults(QWidget* endFrame)
    : heading_(endFrameLabel(endFrame, L::LabelSubjectsHeading, FormQnFonts::steps, Palette::gold)),
      lines_(endFrameLabel(endFrame, L::LabelSubjectResults, FormQnFonts::text, Palette::slate)) {}

void SubjectResults::offer(const RunState& state) {
    // A run that is not a mixed test clears and hides any results a previous test left.
    if (!state.mixedTest) {
        withdraw();
        return;
    }
    // After a Quit the heading tells that only what was answered is counted.
    heading_->setText(state.phase == Phase::Quit ? QStringLiteral("Answered before Quit, by subject")
                                                 : QStringLiteral("Results by subject"));
    lines_->setText(toQString(MixedTest::answeredText(state)));
    heading_->show();
    lines_->show();
}

void SubjectResults::withdraw() {
    heading_->hide();
    lines_->hide();
    // Emptied as well as hidden, so that no earlier run's results stay in the labels.
    heading_->clear();
    lines_->clear();
}
