#include "PracticeSolver.h"
SolverVerdict solveCode(const Question&) {
    return {{}, "no solver"};
}
SolverVerdict solveChart(const Question&) {
    return {{}, "no solver"};
}
