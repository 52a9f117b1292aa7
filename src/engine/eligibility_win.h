#pragma once

#include <windows.h>

// Whether a window may be scaled at all; refusals are silent.
bool isEligibleTarget(HWND window);
bool isMaximised(HWND window);
