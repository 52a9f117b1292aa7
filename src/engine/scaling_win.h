#pragma once

#include <windows.h>

// The life of one scaling. Each call is carried out to its end before the
// next: what is reported meanwhile waits as pending events of the target.
void scaleWindow(HWND window);  // start: remember, lay out, show, follow
void scaleForegroundWindow();
void stopScaling();  // end: stop following, then put the desktop back
bool isScaled();
// The reactions to the target's events that came since the last call.
void actOnPendingEvents();
// For a crash: shows the taskbar and frees the cursor, calling nothing of
// the game, which the process may not live to wait for.
void giveBackInHaste();
