#pragma once

#include <windows.h>

// The life of one scaling.
void scaleWindow(HWND window);  // start: remember, follow, lay out, show
void scaleForegroundWindow();
void applyScaling(HWND window);  // lay out (again): move, surround, magnify
void unscale();                  // suspend: put the desktop back, keep following
void stopScaling();              // end: stop following, then put the desktop back
bool isScaled();
// For a crash: shows the taskbar and frees the cursor, calling nothing of
// the game, which the process may not live to wait for.
void giveBackInHaste();
HWND scalingTarget();

// Reactions to the events of the followed window.
void onForegroundChanged(HWND window);
void onTargetLocationChanged();
void onTargetDestroyed();
