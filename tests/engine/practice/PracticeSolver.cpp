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
