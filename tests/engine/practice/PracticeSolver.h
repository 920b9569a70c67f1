#pragma once

#include "Question.h"

#include <array>
#include <set>
#include <string>

// What a solver written apart from the generators makes of a question: which options it finds right
// under the module's rule, and why the question is unfair when it is.
struct SolverVerdict {
    std::array<bool, 4> right{};
    std::string problem; // empty for a fair question
};

SolverVerdict solveQuestion(const Question& question);

// Right are the options that some fitting rule predicts; unfair when no rule fits at all.
SolverVerdict fromPredictions(const std::set<std::string>& predicted, const Question& question);

// The rule families, from the question's text alone.
SolverVerdict solveMaths(const Question& question);
SolverVerdict solveSeries(const Question& question);
SolverVerdict solveRelation(const Question& question);
SolverVerdict solveCode(const Question& question);
SolverVerdict solveChart(const Question& question);
