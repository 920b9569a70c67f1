/*
 * Re-evaluates each equation in a worked solution: for every "=" on a line, the text on either
 * side is grown outward over arithmetic characters, trimmed and evaluated exactly. Each "=" counts
 * as one step, and a step is recorded as wrong when either side fails to evaluate or the two sides
 * differ. In "1+2 = 3 = 3" the middle 3 serves both steps, because "=" ends each scan.
 */
#include "SolutionChecker.h"

#include "ExactNumber.h"

#include <sstream>

namespace {

bool arithmetic(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' ||
           c == ')' || c == ' ';
}

std::string trim(std::string s) {
    while (!s.empty() && (s.front() == ' ')) {
        s.erase(s.begin());
    }
    // Trailing points are dropped so that a full stop ending "= 3." is not read as part of the
    // number.
    while (!s.empty() && (s.back() == ' ' || s.back() == '.')) {
        s.pop_back();
    }
    return s;
}

} // namespace

SolutionCheck checkSolution(const std::string& solution) {
    SolutionCheck check;
    std::istringstream lines(solution);
    std::string line;
    while (std::getline(lines, line)) {
        for (std::size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
            std::size_t left = eq;
            while (left > 0 && arithmetic(line[left - 1])) {
                --left;
            }
            std::size_t right = eq + 1;
            while (right < line.size() && arithmetic(line[right])) {
                ++right;
            }
            const std::string lhs = trim(line.substr(left, eq - left));
            const std::string rhs = trim(line.substr(eq + 1, right - eq - 1));
            const auto a = evaluate(lhs);
            const auto b = evaluate(rhs);
            ++check.steps;
            if (!a || !b || !(*a == *b)) {
                check.wrong.push_back(lhs + " = " + rhs + "  (in: " + line + ")");
            }
        }
    }
    return check;
}
