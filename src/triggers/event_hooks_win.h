#pragma once

#include <windows.h>

// Scaling mode: the three hooks that follow the target (its moves, its
// destruction, and every foreground change) are installed. It outlives a
// suspended scaling until it is ended or the target is destroyed.
HWINEVENTHOOK installEventHook(DWORD event, WINEVENTPROC callback, DWORD threadId, DWORD processId);
bool removeEventHook(HWINEVENTHOOK& hook);

// Installs the missing hooks, and the location and destroy hooks anew for a
// window of another thread than the one they follow.
void startTracking(HWND window);
void endScalingMode();
void removeForegroundHook();
void ensureForegroundHook();
bool scalingModeOn();
