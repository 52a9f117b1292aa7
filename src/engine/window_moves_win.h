#pragma once

#include <windows.h>

#include "common/geometry_types.h"

// The only changes ever made to a target: its position, and its client size
// when the resize option asks for one. Styles, z-order and state stay.
bool moveClientTo(HWND window, Point clientTopLeft);
// Posted to the window's thread rather than waited for, so that a window
// that does not answer cannot hold the caller up.
void moveWindowTo(HWND window, Point topLeft);
void resizeClientTo(HWND window, int width, int height);
bool isInNormalPlacement(HWND window);
bool clientFullyVisible(HWND window);
