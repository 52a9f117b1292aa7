#pragma once

#include <windows.h>

// Whether a window may be scaled at all; refusals are silent.
bool isEligibleTarget(HWND window);
bool isMaximised(HWND window);
// Within half a second; at once false for a window the system counts as hung.
bool answersMessages(HWND window);
