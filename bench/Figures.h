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
    Samples loop;      // one start of the game playing many runs
};

// Prints the table of figures: the game's start-up figures beside the minimal program's, each as
// median (min - max) of `runs`; the peak memory beside the controls window's too; the resident memory
// after `loopRuns` runs beside that after one; the display medians beside a bare label's; ratios to
// the floor and the verdict on each goal.
void printFigureTable(const BenchSamples& samples, int runs, int loopRuns);
