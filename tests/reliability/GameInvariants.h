#pragma once

#include <QStringList>

class FormQn;

// What must hold between any two events of the main window, whatever the user did; each broken
// rule is told in a line of its own, empty when all hold.
QStringList brokenInvariants(FormQn& form);
