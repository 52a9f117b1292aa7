#pragma once

#include <windows.h>

#include "common/geometry_types.h"

// Keeps the pointer inside the visible region while scaling and puts back
// the confinement that was in force before.
void saveCursorClip();
void restoreCursorClip();
void releaseCursorClip();
// Frees the cursor at once when a scaling took its clip, also one that is
// still being laid out; for a crash, where nothing may wait.
void freeCursorInHaste();
void placeCursor(const Rect& previousRegion, const Rect& region, bool moved);
void applyCursorClip(const Rect& region, bool clipCursorSetting);
Point cursorOffsetInClient(HWND window);
// The client rectangle where the window is going, which it may not be yet.
void restoreCursorInClient(const Rect& client, Point offset);
