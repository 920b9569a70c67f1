#pragma once

// On a Wayland desktop, asks Qt for the X display (XWayland) first, with Wayland itself as the
// fallback when there is no X display; an explicit QT_QPA_PLATFORM is left alone. Call before the
// application object is made.
void preferXWayland();

// On X, sends each paint to the X server in the request itself rather than through a shared memory
// segment; an explicit QT_XCB_NO_MITSHM is left alone. With shared memory Qt must ask the server
// whether it has finished reading the segment before painting the same place again: a second
// wake-up (and a round trip) for every tick of the countdown, where the label's few pixels cost
// nothing to send. Call before the application object is made.
void paintWithoutSharedMemory();
