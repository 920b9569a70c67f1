/*
 * Ends with status 0 through std::_Exit, skipping every exit handler.
 */
#include "ProcessEnd.h"

#include <cstdlib>

void endProcessNow() {
    std::_Exit(EXIT_SUCCESS);
}
