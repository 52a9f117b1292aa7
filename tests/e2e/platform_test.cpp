// The test platform itself: the stand-in's record, the fixture game's picture and events, and
// keyboard chords. A fault here would otherwise look like a fault of the program.

#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <chrono>
#include <vector>

#include "driver_capture.h"
#include "driver_fixture_game.h"
#include "driver_input.h"
#include "driver_magnification.h"
#include "driver_process.h"
#include "driver_session.h"
#include "driver_shell_calls.h"
#include "driver_test_window.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "fixture_pattern.h"

using namespace std::chrono_literals;

namespace {

class TestPlatform : public E2eTest {};

// Out-of-context event hooks and thread hotkeys arrive through this thread's queue.
std::vector<MSG> pumpMessages() {
  std::vector<MSG> seen;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    seen.push_back(message);
    DispatchMessageW(&message);
  }
  return seen;
}

TEST_F(TestPlatform, StandinRecordsEveryCall) {
  const std::wstring log = freshWorkingDirectory() + L"\\calls.txt";
  SetEnvironmentVariableW(L"PIXELFOLD_MAG_LOG", log.c_str());
  const HMODULE library = LoadLibraryW(installedStandinPath().c_str());
  ASSERT_NE(library, nullptr);
  using Call = BOOL(WINAPI*)();
  using Transform = BOOL(WINAPI*)(float, int, int);
  const auto initialize =
      reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, "MagInitialize")));
  const auto uninitialize =
      reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, "MagUninitialize")));
  const auto transform = reinterpret_cast<Transform>(
      reinterpret_cast<void*>(GetProcAddress(library, "MagSetFullscreenTransform")));
  ASSERT_NE(initialize, nullptr);
  ASSERT_NE(uninitialize, nullptr);
  ASSERT_NE(transform, nullptr);

  const std::int64_t before = magnificationClock();
  EXPECT_TRUE(initialize());
  WNDCLASSEXW magnifier = {};
  magnifier.cbSize = sizeof magnifier;
  EXPECT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"Magnifier", &magnifier));
  EXPECT_TRUE(transform(2.5f, 10, -20));
  EXPECT_TRUE(transform(1.0f / 3.0f, 0, 7));
  EXPECT_TRUE(uninitialize());
  const std::int64_t after = magnificationClock();
  FreeLibrary(library);

  const std::vector<MagCall> calls = readMagCalls(log);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].function, MagFunction::initialize);
  EXPECT_EQ(calls[1].function, MagFunction::setFullscreenTransform);
  EXPECT_EQ(calls[1].factor, 2.5f);
  EXPECT_EQ(calls[1].offsetX, 10);
  EXPECT_EQ(calls[1].offsetY, -20);
  EXPECT_EQ(calls[2].factor, 1.0f / 3.0f);
  EXPECT_EQ(calls[2].offsetY, 7);
  EXPECT_EQ(calls[3].function, MagFunction::uninitialize);
  EXPECT_EQ(lastTransform(calls)->factor, 1.0f / 3.0f);
  std::int64_t previous = before;
  for (const MagCall& call : calls) {
    EXPECT_EQ(call.processId, GetCurrentProcessId());
    EXPECT_GE(call.microseconds, previous);
    previous = call.microseconds;
  }
  EXPECT_LE(previous, after);
}

// Loaded into a program, the stand-in takes over that program's imports of ShellExecuteW and
// Shell_NotifyIconW: here this test program's. It stays loaded, since freeing it would leave
// those imports pointing nowhere.
TEST_F(TestPlatform, StandinRecordsShellCallsAndOpensNothingButRunas) {
  const std::wstring record = freshWorkingDirectory() + L"\\shell-calls.txt";
  SetEnvironmentVariableW(L"PIXELFOLD_SHELL_LOG", record.c_str());
  ASSERT_NE(LoadLibraryW(installedStandinPath().c_str()), nullptr);

  const std::wstring address = L"http://pixelfold.example/";
  const HINSTANCE opened =
      ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_GT(reinterpret_cast<INT_PTR>(opened), 32);
  const std::wstring arguments = L"--title \"Started by runas\"";
  const HINSTANCE started =
      ShellExecuteW(nullptr, L"runas", fixtureGamePath().c_str(), arguments.c_str(),
                    binDirectory().c_str(), SW_SHOWDEFAULT);
  EXPECT_GT(reinterpret_cast<INT_PTR>(started), 32);
  EXPECT_TRUE(waitFor(
      [] { return FindWindowW(L"FixtureGameWindow", L"Started by runas") != nullptr; }, 10s));
  // Passed on to the shell, which has no such icon.
  NOTIFYICONDATAW icon = {};
  icon.cbSize = sizeof icon;
  icon.uID = 7;
  icon.uFlags = NIF_TIP;
  lstrcpyW(icon.szTip, L"Tip");
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &icon));
  SetEnvironmentVariableW(L"PIXELFOLD_SHELL_LOG", nullptr);

  const ShellRecord calls = readShellRecord(record);
  const std::vector<ShellCall> expectedOpened = {
      shellOpens(address, SW_SHOWNORMAL),
      {0, L"runas", fixtureGamePath(), arguments, binDirectory(), SW_SHOWDEFAULT}};
  EXPECT_EQ(calls.opened, expectedOpened);
  const std::vector<NotifyIconCall> expectedNotified = {
      {NIM_DELETE, sizeof icon, 0, 7, NIF_TIP, 0, L"Tip"}};
  EXPECT_EQ(calls.notifyIcon, expectedNotified);
}

TEST_F(TestPlatform, TransformEnlargesTheSourceArea) {
  Image screen{4, 3, {}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) screen.pixels.push_back(static_cast<std::uint32_t>(10 * y + x));
  }
  const Image seen = applyTransform(screen, 2.0, 1, 1);
  const std::vector<std::uint32_t> expected = {11, 11, 12, 12,  //
                                               11, 11, 12, 12,  //
                                               21, 21, 22, 22};
  EXPECT_EQ(seen.pixels, expected);
}

TEST_F(TestPlatform, FixtureShowsItsPatternInItsClientArea) {
  const FixtureGame game = startFixtureGame(
      {.clientWidth = 320, .clientHeight = 240, .clientLeft = 300, .clientTop = 200});
  ASSERT_NE(game.window, nullptr);
  EXPECT_EQ(clientRectOnScreen(game.window), (Rect{300, 200, 620, 440}));

  const Image screen = captureScreen();
  int wrong = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (pixelAt(screen, 300 + x, 200 + y) != fixturePatternPixel(x, y)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Just outside the client area lies the frame, not the picture's continuation.
  EXPECT_NE(pixelAt(screen, 299, 200), fixturePatternPixel(-1, 0));
  EXPECT_NE(pixelAt(screen, 300, 440), fixturePatternPixel(0, 240));

  // What a transform of factor 3 on the client's corner shows: every pixel three times.
  const Image seen = applyTransform(screen, 3.0, 300, 200);
  int wrongSeen = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 960; ++x) {
      if (pixelAt(seen, x, y) != fixturePatternPixel(x / 3, y / 3)) ++wrongSeen;
    }
  }
  EXPECT_EQ(wrongSeen, 0);
}

TEST_F(TestPlatform, FixtureClipsTheCursorToItsClientArea) {
  const FixtureGame game =
      startFixtureGame({.clientLeft = 200, .clientTop = 150, .clipCursor = true});
  ASSERT_NE(game.window, nullptr);
  // Wine frees the clip when the front changes and may hand the front back to the window it
  // focused before, or free the clip once more while the game's activation settles. As a user
  // then clicks elsewhere and on the game again, the game is activated anew; it confines the
  // cursor whenever it is activated.
  const TestWindow elsewhere({.client = {1500, 700, 1820, 940}});
  ASSERT_NE(elsewhere.handle(), nullptr);
  RECT clip = {};
  EXPECT_TRUE(waitFor(
      [&] {
        if (GetClipCursor(&clip) && toRect(clip) == clientRectOnScreen(game.window)) return true;
        SetForegroundWindow(GetForegroundWindow() == game.window ? elsewhere.handle()
                                                                 : game.window);
        return false;
      },
      10s, 250ms))
      << "in front: " << testing::PrintToString(windowClassName(GetForegroundWindow()));
  EXPECT_EQ(toRect(clip), (Rect{200, 150, 840, 630}));
}

struct SeenEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};

std::vector<SeenEvent> seenEvents;

void CALLBACK recordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                          DWORD) {
  seenEvents.push_back({event, window, object, child});
}

size_t countEvents(DWORD event, HWND window) {
  size_t count = 0;
  for (const SeenEvent& seen : seenEvents) {
    if (seen.event == event && seen.window == window) {
      EXPECT_EQ(seen.object, OBJID_WINDOW);
      EXPECT_EQ(seen.child, CHILDID_SELF);
      ++count;
    }
  }
  return count;
}

bool waitForEvent(DWORD event, HWND window, size_t count) {
  return waitFor(
      [&] {
        pumpMessages();
        return countEvents(event, window) >= count;
      },
      5s);
}

TEST_F(TestPlatform, FixtureAnnouncesItsWindowEventsToOtherProcesses) {
  seenEvents.clear();
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_OBJECT_LOCATIONCHANGE,
                                             nullptr, recordEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  const FixtureGame first = startFixtureGame({.title = L"First"});
  const FixtureGame second = startFixtureGame({.clientLeft = 800, .title = L"Second"});
  ASSERT_NE(first.window, nullptr);
  ASSERT_NE(second.window, nullptr);
  EXPECT_TRUE(waitForEvent(EVENT_OBJECT_SHOW, first.window, 1));
  EXPECT_TRUE(waitForEvent(EVENT_OBJECT_SHOW, second.window, 1));

  const size_t firstForeground = countEvents(EVENT_SYSTEM_FOREGROUND, first.window);
  SetForegroundWindow(first.window);
  EXPECT_TRUE(waitForEvent(EVENT_SYSTEM_FOREGROUND, first.window, firstForeground + 1));

  // A z-order change is no location change; the move after it is exactly one. The second
  // window's foreground event, which comes after both, marks the end of what to count.
  const size_t moves = countEvents(EVENT_OBJECT_LOCATIONCHANGE, first.window);
  const size_t secondForeground = countEvents(EVENT_SYSTEM_FOREGROUND, second.window);
  SetWindowPos(first.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(first.window, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetForegroundWindow(second.window);
  EXPECT_TRUE(waitForEvent(EVENT_SYSTEM_FOREGROUND, second.window, secondForeground + 1));
  EXPECT_EQ(countEvents(EVENT_OBJECT_LOCATIONCHANGE, first.window), moves + 1);

  EXPECT_TRUE(stopFixtureGame(first));
  EXPECT_TRUE(waitForEvent(EVENT_OBJECT_DESTROY, first.window, 1));
  EXPECT_EQ(countEvents(EVENT_OBJECT_DESTROY, second.window), 0u);
  UnhookWinEvent(hook);
}

// The lParam of a WM_HOTKEY with the given id among the messages waiting, or 0 when none is.
LPARAM takeHotkey(WPARAM id) {
  LPARAM received = 0;
  for (const MSG& message : pumpMessages()) {
    if (message.message == WM_HOTKEY && message.wParam == id) received = message.lParam;
  }
  return received;
}

TEST_F(TestPlatform, ChordsReachRegisteredHotkeys) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_ALT | MOD_NOREPEAT, VK_F11));
  ASSERT_TRUE(RegisterHotKey(nullptr, 2, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, VK_F11));
  LPARAM received = 0;
  ASSERT_TRUE(pressChord({VK_MENU}, VK_F11, [&] { return (received = takeHotkey(1)) != 0; }));
  EXPECT_EQ(received, MAKELPARAM(MOD_ALT, VK_F11));
  ASSERT_TRUE(
      pressChord({VK_CONTROL, VK_MENU}, VK_F11, [&] { return (received = takeHotkey(2)) != 0; }));
  EXPECT_EQ(received, MAKELPARAM(MOD_CONTROL | MOD_ALT, VK_F11));
  UnregisterHotKey(nullptr, 1);
  UnregisterHotKey(nullptr, 2);
}

}  // namespace
