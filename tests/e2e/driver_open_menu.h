#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/geometry_types.h"
#include "expected_tray_menu.h"

// The program's open popup menu as the stand-in inside the program records it
// (menu_recorder.h), and choosing one of its items as a user does.

struct OpenMenuEntry {
  MenuLine line;       // a submenu's line carries id 0
  unsigned state = 0;  // MFS_ flags
  Rect rect;           // on the screen; empty while its menu is not open
};

struct OpenMenu {
  Rect window;
  std::vector<OpenMenuEntry> entries;
};

// The menu open now, or nothing when none is. A record that does not parse fails the test.
std::optional<OpenMenu> readOpenMenu(const std::wstring& record);

// Is a menu open that shows exactly these lines, none of them greyed, checked or the default.
testing::AssertionResult menuShows(const std::wstring& record,
                                   const std::vector<MenuLine>& expected);
// Read from the windows: the record outlives a program that ended with its menu open.
testing::AssertionResult noMenuOpen(DWORD processId);

// Chooses the item with the arrow keys and Enter, through its submenu if it is in one, once the
// menu takes key presses; false when it does not or when the menu has no such item.
bool chooseWithKeyboard(const OpenMenu& menu, unsigned id);
// Presses Escape once the menu takes key presses; false when it does not.
bool pressEscapeInMenu();
// Clicks the item, after a click on its submenu if it is in one.
bool chooseWithMouse(const std::wstring& record, unsigned id);
