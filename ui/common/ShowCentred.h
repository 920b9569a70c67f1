#pragma once

class QWidget;

// Shows `window` in the middle of its screen's available area (windows placed without an owner).
void showCentred(QWidget* window);
