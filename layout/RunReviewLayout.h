#pragma once

#include "FormQnLayout.h"

#include <array>

// The review of an ended run, lying over the main window's end frame, and the end frame's two links
// to it and to a retry of the run's mistakes.
namespace Layout::RunReview {

// Under the end frame's "To continue playing, Click here", in line with its sentence.
inline constexpr Control LabelReview{"LabelReview", "FrameEnd", {2640, 3600, 3960, 375}};
inline constexpr Control LabelRetry{"LabelRetry", "FrameEnd", {2640, 4080, 3960, 375}};
inline constexpr Control LabelRetryNote{"LabelRetryNote", "FrameEnd", {2640, 4500, 5400, 900}};

// Above the end frame's sentence, a test's results by subject, kept for a look between the questions
// of its review.
inline constexpr Control LabelSubjectsHeading{"LabelSubjectsHeading", "FrameEnd", {600, 600, 7070, 375}};
inline constexpr Control LabelSubjectResults{"LabelSubjectResults", "FrameEnd", {600, 1020, 7070, 1560}};

// Exactly over the end frame.
inline constexpr Control FrameReview{"FrameReview", "FormQn", Layout::FormQn::FrameEnd.rect};
inline constexpr Control LabelReviewPosition{"LabelReviewPosition", "FrameReview", {120, 75, 3600, 300}};
inline constexpr Control LabelReviewOutcome{"LabelReviewOutcome", "FrameReview", {3840, 75, 4310, 300}};
inline constexpr Control LabelReviewCounts{"LabelReviewCounts", "FrameReview", {120, 390, 8030, 420}};
// The question's text or its picture, in one place.
inline constexpr Control LabelReviewQuestion{"LabelReviewQuestion", "FrameReview", {120, 840, 8030, 3000}};
inline constexpr Control ImageReviewQuestion{"ImageReviewQuestion", "FrameReview", LabelReviewQuestion.rect};
// Two by two, in the order of the letters.
inline constexpr std::array<Control, 4> LabelReviewOption{{
    {"LabelReviewOption1", "FrameReview", {120, 3900, 3990, 330}},
    {"LabelReviewOption2", "FrameReview", {4160, 3900, 3990, 330}},
    {"LabelReviewOption3", "FrameReview", {120, 4260, 3990, 330}},
    {"LabelReviewOption4", "FrameReview", {4160, 4260, 3990, 330}},
}};
inline constexpr Control LabelReviewSolution{"LabelReviewSolution", "FrameReview", {120, 4650, 8030, 1110}};
inline constexpr Control ButtonReviewPrevious{"ButtonReviewPrevious", "FrameReview", {120, 5790, 1500, 330}};
inline constexpr Control ButtonReviewNext{"ButtonReviewNext", "FrameReview", {1740, 5790, 1500, 330}};
inline constexpr Control ButtonReviewRetry{"ButtonReviewRetry", "FrameReview", {3480, 5790, 2520, 330}};
inline constexpr Control ButtonReviewBack{"ButtonReviewBack", "FrameReview", {6240, 5790, 1910, 330}};

inline constexpr std::array controls{
    LabelReview,          LabelRetry,           LabelRetryNote,       LabelSubjectsHeading,
    LabelSubjectResults,  FrameReview,          LabelReviewPosition,  LabelReviewOutcome,
    LabelReviewCounts,    LabelReviewQuestion,  ImageReviewQuestion,  LabelReviewOption[0],
    LabelReviewOption[1], LabelReviewOption[2], LabelReviewOption[3], LabelReviewSolution,
    ButtonReviewPrevious, ButtonReviewNext,     ButtonReviewRetry,    ButtonReviewBack,
};

} // namespace Layout::RunReview
