#pragma once

#include <QMessageBox>

// Gives a message box the standard buttons (OK, Cancel, Yes, No) without the pictures some desktops'
// styles put on them. Those pictures were made afresh for every box and left their scaled copies in
// the picture cache (about two kilobytes a box, for good), and reading the first of them made Qt load
// every picture-format plugin with its libraries (about a megabyte). Every box shares one style that
// answers "no pictures on dialog buttons" and otherwise draws as the application's style does.
void setPlainStandardButtons(QMessageBox& box, QMessageBox::StandardButtons buttons);
