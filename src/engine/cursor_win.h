#pragma once

#include <windows.h>

#include "common/geometry_types.h"

// Keeps the pointer inside the visible region while scaling and puts back
// the confinement that was in force before.
void saveCursorClip();
void restoreCursorClip();
void releaseCursorClip();
void placeCursor(const Rect& previousRegion, const Rect& region, bool moved);
void applyCursorClip(const Rect& region);
Point cursorOffsetInClient(HWND window);
void restoreCursorInClient(HWND window, Point offset);
