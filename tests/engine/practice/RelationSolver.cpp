// Module 15: "a:fa, b:?". Every rule of the taught family that turns a into fa is tried on b: k times n
// (k up to 12), or the square or cube of n - 1, n or n + 1, each plus or minus nothing, n, or a
// number up to 20.
#include "PracticeSolver.h"

#include <cstdio>
#include <set>

SolverVerdict solveRelation(const Question& q) {
    long long a = 0;
    long long fa = 0;
    long long b = 0;
    if (std::sscanf(q.text.c_str(), "%lld:%lld, %lld:?", &a, &fa, &b) != 3) {
        return {{}, "not a relation"};
    }
    std::set<std::string> predicted;
    for (long long c = -20; c <= 20; ++c) {
        for (long long k = 1; k <= 12; ++k) {
            if (k * a + c == fa) {
                predicted.insert(std::to_string(k * b + c));
            }
        }
        for (long long s = -1; s <= 1; ++s) {
            for (long long plusN = -1; plusN <= 1; ++plusN) {
                const long long square = (a + s) * (a + s);
                const long long bSquare = (b + s) * (b + s);
                if (square + plusN * a + c == fa) {
                    predicted.insert(std::to_string(bSquare + plusN * b + c));
                }
                if (square * (a + s) + plusN * a + c == fa) {
                    predicted.insert(std::to_string(bSquare * (b + s) + plusN * b + c));
                }
            }
        }
    }
    return fromPredictions(predicted, q);
}
