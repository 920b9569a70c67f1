#pragma once

#include "QuestionBank.h"

// The code module that owns the question bank: one table for the life of the process.
namespace Module1 {

QuestionBank& questionBank();

// Sets the compiled-in questions into the bank; calling it again sets the same values again.
void fillQuestionBank();
void fillQuestionBank(QuestionBank& bank);

} // namespace Module1
