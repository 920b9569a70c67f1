/*
 * Sends a question to its module's solver by id.module: 11, 14, 15 and 16 have their own, and
 * every other number falls to solveMaths; fromPredictions marks as right each option found in a
 * set of predicted answers.
 */
#include "PracticeSolver.h"

SolverVerdict solveQuestion(const Question& question) {
    switch (question.id.module) {
    case 11:
        return solveChart(question);
    case 14:
        return solveSeries(question);
    case 15:
        return solveRelation(question);
    case 16:
        return solveCode(question);
    default:
        return solveMaths(question);
    }
}

SolverVerdict fromPredictions(const std::set<std::string>& predicted, const Question& question) {
    if (predicted.empty()) {
        return {{}, "no rule fits"};
    }
    SolverVerdict v;
    for (std::size_t i = 0; i < 4; ++i) {
        v.right[i] = predicted.count(question.options[i]) > 0;
    }
    return v;
}
