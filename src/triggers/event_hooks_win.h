#pragma once

#include <windows.h>

// Scaling mode: the three hooks that follow the target (its moves, its
// destruction, and every foreground change) are installed. It outlives a
// suspended scaling until it is ended or the target is destroyed.
HWINEVENTHOOK installEventHook(DWORD event, WINEVENTPROC callback, DWORD threadId, DWORD processId);
bool removeEventHook(HWINEVENTHOOK& hook);

void startTracking(HWND window);
bool trackingComplete();  // all three hooks are installed
void endScalingMode();
void removeForegroundHook();
void ensureForegroundHook();
bool scalingModeOn();
