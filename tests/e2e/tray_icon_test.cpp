// The tray icon as a user sees it: blue with the program's full title, green while a delayed
// scaling waits, the menu it opens with either button, and its return after the shell starts
// again.

#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "driver_scaling.h"
#include "driver_shell_calls.h"
#include "driver_shortcuts.h"
#include "driver_tray.h"
#include "driver_tray_icon.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "expected_texts.h"

using namespace std::chrono_literals;

namespace {

class TrayIconTest : public TrayTest {};

struct LanguageCase {
  const char* name;
  const wchar_t* options;
  const LanguageTexts& texts;
  bool hotkeys;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class TrayIconIn : public TrayIconTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(TrayIconIn, ShowsBlueWithTheFullTitleAndOpensTheMenuOfTheLanguage) {
  const LanguageCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram(c.options));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
  EXPECT_EQ(trayTooltip(), c.texts.tooltip);
  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(
      eventually(menuShows, menuRecord, idleTrayMenu(c.texts.menu, c.hotkeys, startedElevated)));

  // The record the shell was given: the full one, with the callback message and the tip.
  const std::vector<NotifyIconCall> calls = shellCalls().notifyIcon;
  ASSERT_FALSE(calls.empty());
  const NotifyIconCall expected{NIM_ADD,
                                976,
                                reinterpret_cast<std::uint64_t>(findMainWindow(pixelfold.id)),
                                trayIconId,
                                NIF_MESSAGE | NIF_ICON | NIF_TIP,
                                trayCallbackMessage,
                                c.texts.tooltip};
  EXPECT_EQ(calls.front(), expected);
}

INSTANTIATE_TEST_SUITE_P(Tray, TrayIconIn,
                         testing::Values(LanguageCase{"English", L"", englishTexts, true},
                                         LanguageCase{"Russian", L"-locale ru", russianTexts, true},
                                         LanguageCase{"NoHotkeys", L"-nohk", englishTexts, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MenuButton : public TrayIconTest, public testing::WithParamInterface<MouseButton> {};

// Wine keeps a menu inside the work area, above the taskbar, where Windows lets its bottom
// edge reach the pointer on the taskbar; both keep its sides on the screen.
TEST_P(MenuButton, OpensTheMenuAtThePointer) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_TRUE(eventually(trayIconShows, IconColour::blue));
  const std::optional<Point> pressed = pressTrayIcon(GetParam());
  ASSERT_TRUE(pressed);
  ASSERT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
  const Rect menu = readOpenMenu(menuRecord)->window;
  EXPECT_EQ(menu.bottom, std::min(pressed->y, currentWorkArea().bottom));
  EXPECT_EQ(menu.right, std::min(pressed->x + width(menu), virtualScreen().right));
}

INSTANTIATE_TEST_SUITE_P(Tray, MenuButton, testing::Values(MouseButton::left, MouseButton::right),
                         [](const auto& info) {
                           return std::string(info.param == MouseButton::left ? "Left" : "Right");
                         });

// Away from the screen's edges nothing moves the menu: its bottom-left corner is the pointer.
TEST_F(TrayIconTest, MenuHangsFromThePointerByItsBottomLeftCorner) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  const Point pointer{800, 600};
  ASSERT_TRUE(placeCursor(pointer));
  PostMessageW(findMainWindow(pixelfold.id), trayCallbackMessage, trayIconId, WM_LBUTTONDOWN);
  ASSERT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
  const Rect menu = readOpenMenu(menuRecord)->window;
  EXPECT_EQ(menu.left, pointer.x);
  EXPECT_EQ(menu.bottom, pointer.y);
}

TEST_F(TrayIconTest, OtherMouseEventsOpenNoMenu) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  const HWND mainWindow = findMainWindow(pixelfold.id);
  for (const UINT event : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONUP, WM_LBUTTONDBLCLK,
                           WM_RBUTTONDBLCLK, WM_MBUTTONDOWN}) {
    PostMessageW(mainWindow, trayCallbackMessage, trayIconId, event);
  }
  EXPECT_TRUE(holdsThroughout([&] { return bool(noMenuOpen(pixelfold.id)); }, 1s));
  // Handled after the ones before it: they have all been seen.
  PostMessageW(mainWindow, trayCallbackMessage, trayIconId, WM_RBUTTONDOWN);
  EXPECT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
}

struct DelayedEnding {
  const char* name;
  bool pressedAgain;  // else the 5 seconds pass
};

void PrintTo(const DelayedEnding& ending, std::ostream* out) { *out << ending.name; }

class DelayedScalingInTray : public TrayIconTest,
                             public testing::WithParamInterface<DelayedEnding> {};

TEST_P(DelayedScalingInTray, TurnsTheIconGreenAndOffersToCancelUntilItEnds) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_TRUE(eventually(trayIconShows, IconColour::blue));
  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  EXPECT_TRUE(eventually(trayIconShows, IconColour::green));
  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(eventually(
      menuShows, menuRecord,
      expectedTrayMenu(englishMenu, withScaleShortcut(englishMenu.scale),
                       withDelayedShortcut(englishMenu.cancelDelayed), startedElevated)));
  ASSERT_TRUE(pressEscapeInMenu());
  ASSERT_TRUE(eventually(noMenuOpen, pixelfold.id));

  if (GetParam().pressedAgain) {
    ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));
  }
  // Wide enough for the 5 seconds on a loaded machine; it does not measure them.
  EXPECT_TRUE(waitFor([] { return trayIconColour() == IconColour::blue; }, 10s));
  ASSERT_TRUE(openMenu());
  EXPECT_TRUE(eventually(menuShows, menuRecord, idleTrayMenu(englishMenu, true, startedElevated)));
}

INSTANTIATE_TEST_SUITE_P(Tray, DelayedScalingInTray,
                         testing::Values(DelayedEnding{"TimeIsUp", false},
                                         DelayedEnding{"PressedAgain", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shell that starts again (after Explorer crashed, say) has forgotten every icon and
// broadcasts "TaskbarCreated" to the top-level windows.
TEST_F(TrayIconTest, ComesBackWhenTheShellStartsAgain) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_TRUE(eventually(trayIconShows, IconColour::blue));
  NOTIFYICONDATAW icon = {};
  icon.cbSize = sizeof icon;
  icon.hWnd = findMainWindow(pixelfold.id);
  icon.uID = trayIconId;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon));
  ASSERT_TRUE(eventually(trayIconShows, IconColour::none));

  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  for (const HWND window : topLevelWindows(pixelfold.id)) {
    SendMessageTimeoutW(window, taskbarCreated, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  }
  EXPECT_TRUE(eventually(trayIconShows, IconColour::blue));
  // Added again once, by the main window; the other windows leave it alone.
  const std::vector<NotifyIconCall> calls = shellCalls().notifyIcon;
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const NotifyIconCall& call) { return call.message == NIM_ADD; }),
            2);
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(exitItem, false));
  EXPECT_EQ(waitForExit(pixelfold, 10s), std::optional<DWORD>(0));
}

}  // namespace
