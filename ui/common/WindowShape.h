#pragma once

#include <QRegion>

class QWidget;

// The rounded outline shared by the main, poster and flash-card windows.
inline constexpr int roundedOutline = 1;

// The outline of a window of outer size width × height, in window pixels, as layout/Outline.h gives it.
QRegion roundedOutlineRegion(int width, int height);

// Gives `window` the outline with number `shapeNumber` (always roundedOutline) as its mask, so that
// the cut-away parts are neither drawn nor clickable. Other numbers leave the window rectangular.
void SetWindowShape(QWidget* window, int shapeNumber);
