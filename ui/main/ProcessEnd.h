#pragma once

#include <functional>

// Ends the process at once: every window goes with it and no close, quit or exit handler runs.
// Windows take it as a constructor argument so that a test can watch the ending instead.
using ProcessEnd = std::function<void()>;

// The ending the program uses: std::_Exit with status 0, since leaving and a refused second copy
// are both normal ends.
[[noreturn]] void endProcessNow();
