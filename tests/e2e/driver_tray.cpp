/*
 * Works the program's notification area icon as a user does and checks what follows. The icon is
 * found on the screen, while the menu and the shell calls are read from files whose paths SetUp
 * puts into the environment. A process gets its copy of the environment when it is created, so
 * SetUp must come before the program starts. Choosing an item builds on openMenu, which presses
 * the icon and waits for the menu's record.
 */
#include "driver_tray.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "driver_scaling.h"
#include "driver_task_dialog.h"
#include "driver_tray_icon.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

// The word for none makes the message read "shows no icon".
const char* nameOf(IconColour colour) {
  switch (colour) {
    case IconColour::blue:
      return "blue";
    case IconColour::green:
      return "green";
    case IconColour::none:
      break;
  }
  return "no";
}

}  // namespace

testing::AssertionResult trayIconShows(IconColour colour) {
  const IconColour shown = trayIconColour();
  if (shown == colour) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the notification area shows " << nameOf(shown)
                                     << " icon, not " << nameOf(colour) << " one";
}

std::optional<Point> pressTrayIcon(MouseButton button) {
  // The screen can lag behind a window that was just hidden over the taskbar.
  Rect icon;
  // The assignment inside the question keeps the area that ended the wait, so the icon is not
  // looked up again.
  if (!waitFor([&] { return !isEmpty(icon = trayIconArea()); }, 5s)) return std::nullopt;
  // Put there first, so that the program reads the pointer there when it opens the menu.
  const Point centre = centreOf(icon);
  if (!placeCursor(centre) || !clickAt(centre, button)) return std::nullopt;
  return centre;
}

// An empty result means that the icon was not found, the pointer did not get there, or no tip with
// text showed within 5 seconds.
std::wstring trayTooltip() {
  const Rect icon = trayIconArea();
  if (isEmpty(icon) || !placeCursor(centreOf(icon))) return {};
  DWORD shellProcess = 0;
  // The tip is looked for among the windows of the process that owns the taskbar, not those of the
  // program under test.
  GetWindowThreadProcessId(findTaskbar(), &shellProcess);
  std::wstring tip;
  waitFor(
      [&] {
        for (const HWND window : topLevelWindows(shellProcess, L"tooltips_class32")) {
          if (!IsWindowVisible(window)) continue;
          // GetWindowTextW does not ask a window of another process; WM_GETTEXT does.
          wchar_t text[256] = {};
          // The 256 includes the terminating null, so at most 255 characters of a tip are read.
          SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
          tip = text;
          if (!tip.empty()) return true;
        }
        return false;
      },
      5s);
  return tip;
}

void TrayTest::SetUp() {
  LifecycleTest::SetUp();
  const std::wstring folder = freshWorkingDirectory();
  menuRecord = folder + L"\\open-menu.txt";
  shellRecord = folder + L"\\shell-calls.txt";
  desktopShellRecord = folder + L"\\desktop-shell-opened.txt";
  desktopShell.emplace(desktopShellRecord);
  // Inherited by the programs the case starts.
  SetEnvironmentVariableW(L"PIXELFOLD_MENU_LOG", menuRecord.c_str());
  SetEnvironmentVariableW(L"PIXELFOLD_SHELL_LOG", shellRecord.c_str());
}

void TrayTest::TearDown() {
  LifecycleTest::TearDown();
  desktopShell.reset();
  // A null value removes the variable from this process, so that programs started by later cases
  // do not inherit it.
  SetEnvironmentVariableW(L"PIXELFOLD_MENU_LOG", nullptr);
  SetEnvironmentVariableW(L"PIXELFOLD_SHELL_LOG", nullptr);
}

std::optional<OpenMenu> TrayTest::openMenu(MouseButton button) {
  // ADD_FAILURE with a return stands in for ASSERT, which can be used only in functions that
  // return void.
  if (!pressTrayIcon(button)) {
    ADD_FAILURE() << "no tray icon to press";
    return std::nullopt;
  }
  std::optional<OpenMenu> menu;
  // Polled, because the menu's record can appear some time after the click.
  waitFor([&] { return (menu = readOpenMenu(menuRecord)).has_value(); }, 5s);
  if (!menu) ADD_FAILURE() << "the tray icon opened no menu";
  return menu;
}

void TrayTest::chooseFromMenu(unsigned id, bool withMouse) {
  const std::optional<OpenMenu> menu = openMenu();
  ASSERT_TRUE(menu);
  // The mouse way is given the path of the record, the keyboard way the menu as it was just read.
  ASSERT_TRUE(withMouse ? chooseWithMouse(menuRecord, id) : chooseWithKeyboard(*menu, id))
      << "no item " << id << " to choose";
  // Waits for the menu to go, so that the case does not continue while it is still open.
  ASSERT_TRUE(eventually(noMenuOpen, pixelfold.id));
}

void TrayTest::closeDialog() {
  const HWND dialog = shownDialog(pixelfold.id);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(closeWithAltF4(dialog));
  ASSERT_TRUE(eventually(noDialogShows, pixelfold.id));
}
