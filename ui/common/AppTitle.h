#pragma once

// The main window's caption and the caption of every message box.
inline constexpr char AppTitle[] = "Quor-vex 4.0";
