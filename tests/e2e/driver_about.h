#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "common/geometry_types.h"
#include "expected_about.h"

// The program's About window read from outside: its window, its controls and where they are.

// The About window (class "Pixelfold"), shown or not; null when the program has none.
HWND findAboutWindow(DWORD processId);

// Does the program show its About window with the caption and, in their order, the controls
// of the language, each where the program's layout puts it for its text as Wine measures it
// here at the scale, in a client area of the layout's size.
testing::AssertionResult aboutShows(DWORD processId, const ExpectedAbout& expected, double scale);
testing::AssertionResult aboutHidden(DWORD processId);

// Is the window the foreground window.
testing::AssertionResult inFront(HWND window);

// The middle of the close box, as the window itself tells where its caption's parts are;
// nothing when it has none.
std::optional<Point> closeBoxOf(HWND window);
