#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

#include "common/geometry_types.h"
#include "driver_process.h"

// One scaling as a user and the window manager see it: a program ready for its shortcuts,
// Alt+F11 sent the way Wine takes it, and what the screen, the windows and the record of the
// magnification calls must then show.

// Starts the program with its first run behind it: a first start greets the user with a
// dialog, which would take the foreground from the game.
StartedProcess startPixelfoldForScaling(const std::wstring& options);
// Waits until the program idles in its message loop, its hotkeys registered.
bool waitUntilIdle(const StartedProcess& pixelfold);

// A chord a moment after the last focus change or pointer warp: Wine re-reads the X keyboard
// state right after either and drops a synthetic Alt that is down at that moment.
void pressChordSettled(std::initializer_list<WORD> modifiers, WORD key);
// Alt+F11 so.
void pressScaleHotkeySettled();

// Puts the cursor there and reads it back; false when it is not there. Wine answers from its
// own record of the last SetCursorPos for a moment, and from the X pointer after that.
bool placeCursor(Point place);
Point cursorPosition();
Rect cursorClip();
Rect virtualScreen();  // the clip of a free cursor
Rect currentWorkArea();
Point topLeft(const Rect& rect);

// What one scaling must show. The values are worked out by hand for the 1920x1080 desktop.
struct ExpectedScaling {
  double factor = 1;  // 1: the magnification stays off, nothing is recorded
  Point transformOffset;
  Rect client;             // the game's client area after scaling
  Rect region;             // the visible region, which the bands surround
  bool background = true;  // false: the bands stay hidden, where they were created
};

// For waiting: the game where it must be, the last transform and the bands as expected.
bool looksScaled(const StartedProcess& pixelfold, HWND game, const ExpectedScaling& expected);
// Every part of it as test expectations: the whole record of calls (MagInitialize before the
// transforms, no MagUninitialize), the client area, and each band's place, visibility and
// topmost state.
void expectScaled(const StartedProcess& pixelfold, HWND game, const ExpectedScaling& expected);

// Nothing of a scaling left: no band shown, the magnification off if it was ever on, and the
// game's window rectangle at the top-left corner it had before.
bool looksUnscaled(const StartedProcess& pixelfold, HWND game, Point windowOrigin);
