#include "PracticeSolver.h"
SolverVerdict solveSeries(const Question&) {
    return {{}, "no solver"};
}
SolverVerdict solveRelation(const Question&) {
    return {{}, "no solver"};
}
SolverVerdict solveCode(const Question&) {
    return {{}, "no solver"};
}
SolverVerdict solveChart(const Question&) {
    return {{}, "no solver"};
}
