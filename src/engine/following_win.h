#pragma once

#include <windows.h>

// Scaling mode: the three hooks that follow the target (its moves, its
// destruction, and every foreground change) are installed. It outlives a
// suspended scaling until it is ended or the target is destroyed. What the
// hooks report is kept as pending events of the target.

// Installs the missing hooks, and the location and destroy hooks anew for a
// window of another thread than the one they follow.
void startTracking(HWND window);
void endScalingMode();
void removeForegroundHook();
void ensureForegroundHook();
bool scalingModeOn();
