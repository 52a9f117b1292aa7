#pragma once

#include "common/geometry_types.h"

// Mouse input sent with SendInput, as a user's mouse would give it.

enum class MouseButton { left, right };

// Moves the pointer there and presses and releases the button, in one go. While a program has
// a menu open, Wine moves the pointer for input like this but refuses to warp it for
// SetCursorPos, and GetCursorPos soon reads the unmoved X pointer again. A click near an
// earlier one of the same button waits until the double-click time has passed since that one,
// as a user does who means two clicks.
bool clickAt(Point place, MouseButton button = MouseButton::left);

Point centreOf(const Rect& rect);
