/*
 * Every chart draft request yields nothing, so chart questions never generate.
 */
#include "Generators.h"
std::optional<QuestionDraft> chartDraft(PracticeRandom&, Level) {
    return std::nullopt;
}
