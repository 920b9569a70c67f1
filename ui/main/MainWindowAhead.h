#pragma once

// Reads ahead, while the splash window shows, what the main window needs at the hand-over and what
// is no part of the quiz: its compiled pictures, and its fonts from their files. The main window
// then takes them, rather than the user waiting for them after the splash's two seconds.
void readMainWindowAhead();
