#pragma once

#include <QStringList>

class FormQn;

// What must hold between any two events of the main window, whatever the user did; each broken
// rule is told in a line of its own, empty when all hold.
QStringList brokenInvariants(FormQn& form);

// The visible windows of the program other than the main window, its Help and High Scores windows and
// the two side windows: a box or dialog the game did not mean to show.
QStringList strayWindows();
