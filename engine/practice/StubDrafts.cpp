#include "Generators.h"
std::optional<QuestionDraft> chartDraft(PracticeRandom&, Level) {
    return std::nullopt;
}
std::optional<QuestionDraft> codeDraft(PracticeRandom&, Level) {
    return std::nullopt;
}
