#pragma once

#include "SideWindowOpeners.h"

class PlayerRecords;
class QuestionBank;
class RandomSource;

// What the program hands the main window; all of it outlives the window. The bank stays empty until
// the window's load step fills it.
struct MainWindowParts {
    QuestionBank& bank;
    RandomSource& random;
    PlayerRecords& records;
    SideWindowOpeners sideWindows;
};
