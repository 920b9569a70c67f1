#pragma once

class QWidget;

// Shows `window` in the middle of its screen's available area (windows placed without an owner).
void showCentred(QWidget* window);

// Moves `window` so that its own area lies over the middle of its owner's window (its parent's, or
// its screen when it has none), kept within the screen's available area, and keeps that place as
// the program's own. Qt's placement of a dialog takes the owner's place from its native window, which
// under a window manager can still say the screen's corner for a window that draws its own frame; it
// takes off a frame it guesses from the program's other windows (a fixed one when none has a system
// frame); and it leaves the window manager free to place the dialog elsewhere.
void centreOnOwner(QWidget* window);
