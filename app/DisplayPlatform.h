#pragma once

// On a Wayland desktop, asks Qt for the X display (XWayland) first, with Wayland itself as the
// fallback when there is no X display; an explicit QT_QPA_PLATFORM is left alone. Call before the
// application object is made.
void preferXWayland();
