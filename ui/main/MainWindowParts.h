#pragma once

#include "SideWindowOpeners.h"

class PlayerRecords;
class QuestionBank;
class RandomSource;

// What the program hands the main window; all of it outlives the window. The bank is filled.
struct MainWindowParts {
    const QuestionBank& bank;
    RandomSource& random;
    PlayerRecords& records;
    SideWindowOpeners sideWindows;
};
