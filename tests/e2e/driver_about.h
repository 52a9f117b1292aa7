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
// of the language, laid out as worked out by hand for the scale (1 or 1.5): each text filling
// its control as Wine measures it here, the margins all alike, the paragraphs one gap apart and
// the buttons in one row.
testing::AssertionResult aboutShows(DWORD processId, const ExpectedAbout& expected, double scale);
testing::AssertionResult aboutHidden(DWORD processId);

// Is the window the foreground window.
testing::AssertionResult inFront(HWND window);

// The middle of the close box, as the window itself tells where its caption's parts are;
// nothing when it has none.
std::optional<Point> closeBoxOf(HWND window);
