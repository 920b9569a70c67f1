#pragma once

#include "QuestionBank.h"

// The rows of each level; fillQuestionBank sets all three.
namespace Module1 {

void fillSimpleQuestions(QuestionBank& bank);
void fillMediumQuestions(QuestionBank& bank);
void fillComplexQuestions(QuestionBank& bank);

} // namespace Module1
