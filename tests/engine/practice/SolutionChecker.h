#pragma once

#include <string>
#include <vector>

// Every "a op b = c" step of a worked solution: the arithmetic either side of each "=", as far as it
// reaches (digits, points, + - * / and brackets), recomputed exactly. Gives the steps that do not hold
// and counts the steps checked.
struct SolutionCheck {
    int steps = 0;
    std::vector<std::string> wrong;
};

SolutionCheck checkSolution(const std::string& solution);
