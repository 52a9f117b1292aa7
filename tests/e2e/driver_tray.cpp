#include "driver_tray.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "driver_tray_icon.h"

void TrayTest::SetUp() {
  LifecycleTest::SetUp();
  const std::wstring folder = freshWorkingDirectory();
  menuRecord = folder + L"\\open-menu.txt";
  shellRecord = folder + L"\\shell-calls.txt";
  // Inherited by the programs the case starts.
  SetEnvironmentVariableW(L"PIXELFOLD_MENU_LOG", menuRecord.c_str());
  SetEnvironmentVariableW(L"PIXELFOLD_SHELL_LOG", shellRecord.c_str());
}

void TrayTest::TearDown() {
  LifecycleTest::TearDown();
  SetEnvironmentVariableW(L"PIXELFOLD_MENU_LOG", nullptr);
  SetEnvironmentVariableW(L"PIXELFOLD_SHELL_LOG", nullptr);
}

std::optional<OpenMenu> TrayTest::openMenu(MouseButton button) {
  if (!pressTrayIcon(button)) {
    ADD_FAILURE() << "no tray icon to press";
    return std::nullopt;
  }
  std::optional<OpenMenu> menu;
  waitFor([&] { return (menu = readOpenMenu(menuRecord)).has_value(); },
          std::chrono::seconds(5));
  if (!menu) ADD_FAILURE() << "the tray icon opened no menu";
  return menu;
}

void TrayTest::chooseFromMenu(unsigned id, bool withMouse) {
  const std::optional<OpenMenu> menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(withMouse ? chooseWithMouse(menuRecord, id) : chooseWithKeyboard(*menu, id))
      << "no item " << id << " to choose";
  ASSERT_TRUE(eventually(noMenuOpen, pixelfold.id));
}
