#pragma once

#include "QuestionBank.h"

// The code module that fills the question bank with the compiled-in questions.
namespace Module1 {

// Sets the rows of the three levels' tables into `bank`; calling it again sets the same values again.
void fillQuestionBank(QuestionBank& bank);

} // namespace Module1
