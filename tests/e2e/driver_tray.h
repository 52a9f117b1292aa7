#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver_desktop_shell.h"
#include "driver_lifecycle.h"
#include "driver_mouse.h"
#include "driver_open_menu.h"
#include "driver_shell_calls.h"
#include "driver_tray_icon.h"

// The message the program's main window gets from the shell for its icon, with the icon's id
// in wParam and the mouse event in lParam.
constexpr UINT trayCallbackMessage = WM_USER + 1;
constexpr UINT trayIconId = 200;

// Under Wine every process is an administrator, so a copy started with the tests' own token
// runs elevated: its menu has no restart item.
constexpr bool startedElevated = true;

testing::AssertionResult trayIconShows(IconColour colour);

// Presses the button on the icon; the place pressed, or nothing when no icon shows in time.
std::optional<Point> pressTrayIcon(MouseButton button);

// The tooltip the taskbar shows with the pointer resting on the icon; empty when none shows.
std::wstring trayTooltip();

// A case about the tray icon, its menu and its commands: the stand-in inside the program
// records the open menu and the shell calls into files of this case.
class TrayTest : public LifecycleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Presses the button on the tray icon and waits for the menu; fails the test and gives
  // nothing when the icon or the menu does not show.
  std::optional<OpenMenu> openMenu(MouseButton button = MouseButton::left);
  // Opens the menu and chooses the item, with the keyboard or the mouse.
  void chooseFromMenu(unsigned id, bool withMouse);
  // Closes the program's dialog as a user does (Wine does not close it on Escape) and waits
  // until it is gone.
  void closeDialog();
  ShellRecord shellCalls() const { return readShellRecord(shellRecord); }

  std::wstring menuRecord;
  std::wstring shellRecord;
  // What the desktop's own shell opens: an elevated copy has it open pages and folders.
  std::wstring desktopShellRecord;
  std::optional<DesktopShellRecorder> desktopShell;
};
