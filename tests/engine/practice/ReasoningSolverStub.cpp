/*
 * Chart questions get no right option and always report a problem.
 */
#include "PracticeSolver.h"
SolverVerdict solveChart(const Question&) {
    return {{}, "no solver"};
}
