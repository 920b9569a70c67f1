#include "DisplayPlatform.h"

#include <cstdlib>

void preferXWayland() {
    // The program places its own windows (centred at the start, the frameless main window moved
    // by dragging) and cuts them to their outlines with X's shape extension; Wayland lets no
    // client place its windows.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (wayland != nullptr && *wayland != '\0' && (platform == nullptr || *platform == '\0')) {
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
    }
}

void paintWithoutSharedMemory() {
    setenv("QT_XCB_NO_MITSHM", "1", 0);
}
