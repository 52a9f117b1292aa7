#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/geometry_types.h"
#include "driver_process.h"

// One scaling as a user and the window manager see it: what the screen, the windows and the
// record of the magnification calls must show while a game is scaled, and once it is over.

// Puts the cursor there and waits until the X pointer is there; false when it does not get
// there.
bool placeCursor(Point place);
// Waits until the X pointer is there, whoever moved it; false when it does not get there.
bool pointerSettlesAt(Point place);
Point cursorPosition();
Rect cursorClip();
Rect virtualScreen();  // the clip of a free cursor
Rect currentWorkArea();
Point topLeft(const Rect& rect);

// The four background bands, as placed around the visible region.
struct ExpectedBands {
  Rect top;
  Rect bottom;
  Rect left;
  Rect right;
};

// What one scaling must show. The values are worked out by hand for the 1920x1080 desktop.
struct ExpectedScaling {
  double factor = 1;  // 1: the magnification stays off
  Point transformOffset;
  Rect client;             // the game's client area after scaling
  Rect region;             // the visible region, which the bands surround
  ExpectedBands bands;     // all empty without background: the bands are never placed
  bool background = true;  // false: the bands stay hidden
};

// Is the game scaled as expected: its client area where the layout puts it; the magnification
// on since its last switch-on, with the expected transform as the last call (never on at
// factor 1); the four bands shown (hidden without background), topmost and where expected.
testing::AssertionResult scaledAsExpected(const StartedProcess& pixelfold, HWND game,
                                          const ExpectedScaling& expected);

// Is the desktop back: no band shown, the magnification off (never on, or switched off by the
// last call), the taskbar shown, and the game's window at the top-left corner it had (when it
// still exists).
testing::AssertionResult desktopIsBack(const StartedProcess& pixelfold, HWND game,
                                       Point windowOrigin);

// The whole record is one scaling with this transform, by the program itself: switched on
// once, first, never off, every transform the expected one. Empty at factor 1. Only where
// the transforms are recorded (transformsAreRecorded).
testing::AssertionResult recordHoldsOneScaling(const StartedProcess& pixelfold,
                                               const ExpectedScaling& expected);

// The record's last call, the bands and the game's rectangles, for a failure message.
std::string describeScaling(const StartedProcess& pixelfold, HWND game);
