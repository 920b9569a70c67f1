#pragma once

#include <string>

class FormQn;

// Tells the player what happened to their kept records, in a message box of the main window. The box
// opens once the event loop runs: after the window shows, and never inside a change the game is making.
void showRecordsNotice(FormQn& form, const std::string& text);
