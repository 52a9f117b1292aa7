#pragma once

#include <windows.h>

#include "options/scaling_settings.h"

// The life of one scaling. Each call is carried out to its end before the
// next: what is reported meanwhile waits as pending events of the target.
// Start: remember, lay out, show, follow. A new target is scaled with these
// settings until its scaling ends, through every re-layout and every time it
// is scaled again; a target already followed keeps the ones it began with.
void scaleWindow(HWND window, const ScalingSettings& settings);
void stopScaling();  // end: stop following, then put the desktop back
bool isScaled();
// The reactions to the target's events that came since the last call.
void actOnPendingEvents();
// For a crash: shows the taskbar and frees the cursor, calling nothing of
// the game, which the process may not live to wait for.
void giveBackInHaste();
