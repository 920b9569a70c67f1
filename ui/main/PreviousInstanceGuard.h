#pragma once

#include "ProcessEnd.h"

class InstanceGuard;

// The load step of the splash and closing windows: when another copy of the program was running
// as this copy started, says so in a modal message and, once it is dismissed, ends the process.
// Returns whether this copy goes on (also false when a test's `endProcess` returns).
bool passPreviousInstanceGuard(const InstanceGuard& guard, const ProcessEnd& endProcess);
