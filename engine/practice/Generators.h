#pragma once

#include "Level.h"
#include "QuestionDraft.h"

#include <optional>

class PracticeRandom;

// One maker per computable module: a draft for the level from the random stream, or nothing when the
// numbers drawn make no fair question (the caller draws again).
using DraftMaker = std::optional<QuestionDraft> (*)(PracticeRandom&, Level);

std::optional<QuestionDraft> additionDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> multiplicationDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> reverseMultiplicationDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> productEstimateDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> powerDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> divisionDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> quotientEstimateDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> percentDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> shortcutDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> expressionDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> chartDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> seriesDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> relationDraft(PracticeRandom& random, Level level);
std::optional<QuestionDraft> codeDraft(PracticeRandom& random, Level level);
// Module 16's Medium level, for codeDraft: letters written as numbers worked from their places.
std::optional<QuestionDraft> numberCodeDraft(PracticeRandom& random, Level level);
