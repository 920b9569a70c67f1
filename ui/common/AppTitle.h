#pragma once

#include "ProductVersion.h"

// The main window's caption and the caption of every message box.
inline constexpr const auto& AppTitle = appTitle;
