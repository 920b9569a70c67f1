#pragma once

#include <map>
#include <string>
#include <vector>

// Every value each figure took, by figure name.
using Samples = std::map<std::string, std::vector<double>>;

struct BenchSamples {
    Samples program;   // the game's start-up runs
    Samples minimal;   // the floor's start-up runs
    Samples controls;  // the window of the main window's controls, without pictures
    Samples displayed; // the display benchmark
};

// Prints the table of figures: the game's start-up figures beside the minimal program's, each as
// median (min - max) of `runs`; the controls window's peak memory beside the same floor; the display
// medians beside a bare label's; ratios to the floor and the verdict on each goal.
void printFigureTable(const BenchSamples& samples, int runs);
