#pragma once

#include <optional>

// Answers --help (-h) and --version on standard output before anything graphical starts, so that
// they work with no display and never meet the single-instance guard. Returns the exit status when
// the command line asked for one of them; nothing when the game should start. Every other argument
// is left to Qt, which takes its own (-platform, -display, -style and the like).
std::optional<int> answerTerminalOptions(int argc, const char* const argv[]);
