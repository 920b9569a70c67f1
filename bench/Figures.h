#pragma once

#include <map>
#include <string>
#include <vector>

// Every value each figure took, by figure name.
using Samples = std::map<std::string, std::vector<double>>;

// Prints the table of figures: the game's start-up figures (`program`) beside the minimal
// program's (`minimal`), each as median (min - max) of `runs`; the display medians (`displayed`)
// beside a bare label's; ratios to the floor and the verdict on each goal.
void printFigureTable(const Samples& program, const Samples& minimal, const Samples& displayed, int runs);
