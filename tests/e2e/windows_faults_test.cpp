// What Windows shows sooner than the test desktop: a shell that restarts or stops answering,
// a game that frees its own clip or hangs right after moving itself, a service that refuses a
// call. Each is made here as Windows would make it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver_faults.h"
#include "driver_fixture_game.h"
#include "driver_input.h"
#include "driver_lifecycle.h"
#include "driver_magnification.h"
#include "driver_requests.h"
#include "driver_scaling.h"
#include "driver_shortcuts.h"
#include "driver_test_window.h"
#include "driver_tray.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

bool lastCallIs(const StartedProcess& pixelfold, MagFunction function) {
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  return !calls.empty() && calls.back().function == function;
}

struct ShellRestartCase {
  const char* name;
  bool whileScaled;  // the restart comes while the game is scaled
  bool announced;    // the new shell announces itself, as Explorer does
};

void PrintTo(const ShellRestartCase& restart, std::ostream* out) { *out << restart.name; }

class ShellRestart : public LifecycleTest, public testing::WithParamInterface<ShellRestartCase> {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    realTaskbar = findTaskbar();
  }

  // The shell that was there when the program first looked for the taskbar: a window of the
  // taskbar's class, found before the test desktop's own, which then goes as a restarted
  // shell's taskbar does. Made once the program has its tray icon, which the shell of the test
  // desktop holds.
  void startWithTaskbarThatGoes() {
    ASSERT_NO_FATAL_FAILURE(startProgram(overTaskbar.options));
    oldTaskbar.emplace(
        TestWindowOptions{.className = L"Shell_TrayWnd", .client = {0, 1060, 1920, 1080}});
    ASSERT_NE(oldTaskbar->handle(), nullptr);
    SetWindowPos(oldTaskbar->handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(findTaskbar(), oldTaskbar->handle());
    ASSERT_NO_FATAL_FAILURE(startGame(overTaskbar.game));
    // The old taskbar, a window of the test, may have kept the front.
    ASSERT_TRUE(waitFor(
        [&] {
          if (GetForegroundWindow() == game.window) return true;
          SetForegroundWindow(game.window);
          return false;
        },
        5s, 200ms));
    ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(overTaskbar.expected));
  }

  void restartShell() {
    oldTaskbar.reset();
    ASSERT_EQ(findTaskbar(), realTaskbar);
    if (GetParam().announced) {
      PostMessageW(findMainWindow(pixelfold.id), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    }
  }

  bool realTaskbarShown() const { return IsWindowVisible(realTaskbar) != FALSE; }

  HWND realTaskbar = nullptr;
  std::optional<TestWindow> oldTaskbar;
};

// The taskbar the program hides is the one there is now, whether the shell announced itself
// or not; the end of the scaling shows it again.
TEST_P(ShellRestart, TheNewTaskbarIsHiddenWhileTheGameOverlapsIt) {
  ASSERT_NO_FATAL_FAILURE(startWithTaskbarThatGoes());
  if (GetParam().whileScaled) {
    ASSERT_NO_FATAL_FAILURE(restartShell());
  } else {
    ASSERT_TRUE(pressScaleHotkey(pixelfold));
    ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
    ASSERT_NO_FATAL_FAILURE(restartShell());
    ASSERT_TRUE(pressScaleHotkey(pixelfold));
    ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, overTaskbar.expected));
  }
  EXPECT_TRUE(waitFor([&] { return !realTaskbarShown(); }, 5s)) << "the taskbar shows";

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(waitFor([&] { return realTaskbarShown(); }, 5s)) << "the taskbar stays hidden";
}

INSTANTIATE_TEST_SUITE_P(WindowsFaults, ShellRestart,
                         testing::Values(ShellRestartCase{"BetweenScalingsUnannounced", false,
                                                          false},
                                         ShellRestartCase{"BetweenScalingsAnnounced", false, true},
                                         ShellRestartCase{"WhileScaledAnnounced", true, true}),
                         [](const testing::TestParamInfo<ShellRestartCase>& info) {
                           return std::string(info.param.name);
                         });

class WindowsFaultsTest : public LifecycleTest {};

// A game that confines the cursor whenever it is active loses the front, and its clip with it
// (Wine frees it, as a game does itself): the program gives back no clip then, which would
// hold the pointer to the game's rectangle while the user works elsewhere.
TEST_F(WindowsFaultsTest, ClipThatIsNoLongerOursIsLeftAlone) {
  // With the clip option every layout confines the pointer to what is shown.
  ASSERT_NO_FATAL_FAILURE(startProgram(std::wstring(cropInsets.options) + L" -clipcursor"));
  const TestWindow confining({.client = {100, 100, 740, 580}, .confinesCursorWhenActive = true});
  ASSERT_NE(confining.handle(), nullptr);
  SetForegroundWindow(confining.handle());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == confining.handle(); }, 5s));
  const Point origin = topLeft(windowRect(confining.handle()));
  // Wine can free the clip the game set on its activation while that activation settles, so
  // the game confines the cursor once more once it is in front.
  const Rect ownClip{100, 100, 740, 580};
  const RECT own = {ownClip.left, ownClip.top, ownClip.right, ownClip.bottom};
  ClipCursor(&own);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, confining.handle(), cropInsets.expected));
  // Narrowed to what is shown.
  ASSERT_TRUE(waitFor(
      [&] {
        const std::vector<ClipRequest> clips = readProgramRequests(pixelfold).clips;
        return !clips.empty() && clips.back().clip == cropInsets.expected.region;
      },
      5s));
  // The game is followed only once the scaling is done: a switch before that could be taken
  // back by the scaling bringing the game to the front, unseen by the test window's announcer.
  ASSERT_TRUE(waitFor(
      [&] {
        return lastEventHookRequest(readProgramRequests(pixelfold), EVENT_SYSTEM_FOREGROUND)
            .has_value();
      },
      5s));

  const std::int64_t switched = magnificationClock();
  const TestWindow front({.className = L"PixelfoldFrontWindow", .client = {1500, 700, 1820, 940}});
  ASSERT_NE(front.handle(), nullptr);
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, confining.handle(), origin));
  // A layout of the game that was still on its way may narrow the clip once more; what must
  // not come is the game's own clip given back.
  for (const ClipRequest& request : readProgramRequests(pixelfold).clips) {
    if (request.microseconds < switched) continue;
    EXPECT_NE(request.clip, std::optional<Rect>(ownClip)) << "the game's clip was given back";
  }
  EXPECT_EQ(cursorClip(), virtualScreen());
}

// With the shell's threads stopped, ending the scaling takes the transform off at once: the
// taskbar is shown without waiting for the shell, and nothing before the transform waits.
TEST_F(WindowsFaultsTest, HungShellDoesNotHoldTheMagnificationOn) {
  // Twice as large, and scaled where it stands at the bottom of the screen, since it refuses
  // to be moved: the region overlaps the taskbar.
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame({.clientLeft = 600, .clientTop = 590, .refuseMoves = true}));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(waitFor(
      [&] {
        return lastCallIs(pixelfold, MagFunction::setFullscreenTransform) &&
               !IsWindowVisible(findTaskbar());
      },
      5s))
      << describeScaling(pixelfold, game.window);

  DWORD shellProcess = 0;
  GetWindowThreadProcessId(findTaskbar(), &shellProcess);
  {
    const SuspendedProcess shell(shellProcess);
    ASSERT_TRUE(shell.suspended());
    ASSERT_TRUE(pressScaleHotkey(pixelfold));
    EXPECT_TRUE(waitFor([&] { return lastCallIs(pixelfold, MagFunction::uninitialize); }, 5s))
        << describeScaling(pixelfold, game.window);
  }
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
}

// The game moves itself away from its layout and stops answering at once: the layout that
// follows does not wait on it, so Alt+F11 gives the desktop back while it still hangs.
TEST_F(WindowsFaultsTest, GameThatHangsRightAfterMovingItselfDoesNotHoldTheProgram) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  const Rect laidOut = windowRect(game.window);

  // Too near the corner: the layout would move it back.
  moveGameItselfAndHang(game, {50, 50}, 10s);
  ASSERT_TRUE(waitFor([&] { return windowRect(game.window) != laidOut; }, 5s));
  const Point ownPlace = topLeft(windowRect(game.window));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, nullptr, Point{}))
      << describeScaling(pixelfold, game.window);
  EXPECT_TRUE(waitUntilAnswering(game, 15s));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, ownPlace));
}

class RefusedMagnification : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    SetEnvironmentVariableW(L"PIXELFOLD_MAG_REFUSE", L"MagSetFullscreenTransform");
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"PIXELFOLD_MAG_REFUSE", nullptr);
    LifecycleTest::TearDown();
  }
};

// The refusal changes nothing the program does, and is told where a debugger or a tool that
// shows debug output sees it.
TEST_F(RefusedMagnification, IsToldInTheDebugOutput) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
  const std::string told = "Pixelfold: MagSetFullscreenTransform failed (error 5)";
  EXPECT_TRUE(waitFor(
      [&] {
        for (const std::string& line : readProgramRequests(pixelfold).debugLines) {
          if (line == told) return true;
        }
        return false;
      },
      5s));
}

}  // namespace
