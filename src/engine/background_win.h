#pragma once

#include <windows.h>

#include "common/geometry_types.h"

// Four plain topmost bands cover the primary screen around the visible
// region; the transform enlarges them together with the game. The program
// gives them their window procedure.
bool createBackground(HINSTANCE instance, HWND owner, WNDPROC procedure);
void placeBackground(const Rect& region);
void showBackground();
void hideBackground();
