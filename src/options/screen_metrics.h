#pragma once

#include "common/geometry_types.h"

// The two measurements the option appliers need, taken when asked.

// The size of the desktop window's rectangle.
Size desktopWindowSize();

// Logical pixels per inch along the screen's horizontal axis (96 at 100 %).
int screenLogicalDpiX();  // 0 when it cannot be measured
