// Every way out gives the desktop back: the program closed, the session ended or the program
// crashed while a game is scaled; an end when nothing is scaled changes nothing; a free cursor
// is given back free.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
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
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

class LeavingTest : public LifecycleTest {
 protected:
  // Scaled with the cursor confined to what is shown, so that each thing to give back is taken.
  void scaleConfined(const WorkedLayout& layout) {
    ASSERT_NO_FATAL_FAILURE(startProgram(std::wstring(layout.options) + L" -clipcursor"));
    ASSERT_NO_FATAL_FAILURE(startGame(layout.game));
    ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(layout.expected));
    // Wine frees a confinement at every change of the foreground, and the scaling brings the
    // game to the front once the clip is set: what the program asked for is read instead.
    const std::optional<Rect> region = layout.expected.region;
    ASSERT_TRUE(waitFor([&] { return lastClipAskedFor(pixelfold) == region; }, 5s))
        << testing::PrintToString(cursorClip());
    ASSERT_EQ(taskbarShown(), !layout.hidesTaskbar);
  }
};

struct WayOutCase {
  const char* name;
  WayOut way;
};

const WayOutCase wayOutCases[] = {
    {"MainWindowClosed", WayOut::closeMainWindow},
    {"BandClosed", WayOut::closeBand},
    {"SessionEnded", WayOut::endSession},
    {"ClosedByRestartManager", WayOut::restartManager},
};

class LeavingWhileScaled
    : public LeavingTest,
      public testing::WithParamInterface<std::tuple<WorkedLayout, WayOutCase>> {};

TEST_P(LeavingWhileScaled, GivesTheDesktopBackFirst) {
  const auto& [layout, wayOut] = GetParam();
  ASSERT_NO_FATAL_FAILURE(scaleConfined(layout));

  ASSERT_TRUE(leaveProgram(pixelfold, wayOut.way));
  EXPECT_EQ(waitForExit(pixelfold, 10s), 0u);
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  EXPECT_EQ(cursorClip(), virtualScreen());
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, LeavingWhileScaled,
    testing::Combine(testing::Values(movedToFit, overTaskbar), testing::ValuesIn(wayOutCases)),
    [](const testing::TestParamInfo<std::tuple<WorkedLayout, WayOutCase>>& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// The program's own unhandled-exception filter is all that can act then; the game may stay
// where the layout put it. The crash comes as soon as the clip is asked for, which may be
// before the scaling is done; the taskbar is shown without waiting for the shell.
TEST_F(LeavingTest, CrashWhileScaledShowsTheTaskbarAndFreesTheCursor) {
  ASSERT_NO_FATAL_FAILURE(scaleConfined(overTaskbar));

  ASSERT_TRUE(crashProgram(pixelfold));
  EXPECT_TRUE(waitForExit(pixelfold, 10s).has_value());
  EXPECT_TRUE(waitFor(taskbarShown, 5s));
  EXPECT_EQ(cursorClip(), virtualScreen());
  // Under Wine the screen alone could show it freed by a change of the foreground.
  const std::optional<std::optional<Rect>> freed = std::optional<Rect>();
  EXPECT_EQ(lastClipAskedFor(pixelfold), freed);
}

class EndingNothing : public LifecycleTest {
 protected:
  // The game scaled, then suspended by a window of the test that comes to the front.
  void suspendBehind(const TestWindowOptions& options) {
    ASSERT_NO_FATAL_FAILURE(startProgram(L""));
    ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
    ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
    front = std::make_unique<TestWindow>(options);
    ASSERT_NE(front->handle(), nullptr);
    ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  }

  std::unique_ptr<TestWindow> front;
};

const Rect frontClient{1500, 700, 1820, 940};

// Wine frees a confinement at every change of the foreground, which may still follow the
// suspension for a moment; what the program asks for is read from the record instead.
TEST_F(EndingNothing, CtrlAltDeleteWhileSuspendedLeavesAnotherProgramsConfinement) {
  ASSERT_NO_FATAL_FAILURE(suspendBehind({.client = frontClient, .confinesCursorWhenActive = true}));
  const std::int64_t pressed = magnificationClock();

  ASSERT_TRUE(pressCtrlAltDelete(pixelfold));
  // Scaling mode did end: its keyboard hook goes (the hook's call is recorded as it begins,
  // before the program acts on it), the game in front again is not scaled, and Alt+F11 scales
  // it anew once the clips are read.
  ASSERT_TRUE(waitFor([&] { return !keyboardHookInstalled(readProgramRequests(pixelfold)); }, 5s));
  ASSERT_NO_FATAL_FAILURE(expectNoReactionToFront(game.window, 1s));
  for (const ClipRequest& request : readProgramRequests(pixelfold).clips) {
    EXPECT_LT(request.microseconds, pressed)
        << "the clip was set after the keys, to "
        << (request.clip ? testing::PrintToString(*request.clip) : "free");
  }
  ASSERT_NO_FATAL_FAILURE(expectScaledByHotkey(game.window, movedToFit.expected));
}

TEST_F(EndingNothing, DelayedScalingArmedWhileSuspendedSurvivesTheSwitchItWaitsFor) {
  ASSERT_NO_FATAL_FAILURE(suspendBehind({.client = frontClient}));
  ASSERT_TRUE(pressDelayedScalingHotkey(pixelfold));

  // The window to be scaled comes to the front after the press, as the user brings it.
  const FixtureGame other = startFixtureGame(otherWindow);
  ASSERT_NE(other.window, nullptr);
  EXPECT_TRUE(waitFor(
      [&] { return bool(scaledAsExpected(pixelfold, other.window, otherWindowScaled)); }, 10s))
      << describeScaling(pixelfold, other.window);
}

TEST_F(EndingNothing, EndedScalingLeavesTheLastGameAlone) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));

  const Point dropped = dragClientTo(game.window, {500, 400});
  // With both shortcuts its own and nothing followed the program watches no keys.
  ASSERT_TRUE(pressCtrlAltDeleteUnwatched());
  EXPECT_TRUE(holdsThroughout([&] { return topLeft(windowRect(game.window)) == dropped; }, 1500ms))
      << testing::PrintToString(windowRect(game.window));
}

// There is nothing to lay out, so the scaling takes no clip and has none to give back: the
// cursor's confinement is left to whoever set it.
TEST_F(EndingNothing, WindowWithNoClientAreaIsGivenBackNoClip) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame({.clientWidth = 0, .clientHeight = 0}));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  // Scaling mode began, and Ctrl+Alt+Delete ends it whatever became of the scaling
  // meanwhile; its keyboard hook shows both.
  ASSERT_TRUE(waitFor([&] { return keyboardHookInstalled(readProgramRequests(pixelfold)); }, 5s));
  ASSERT_TRUE(pressCtrlAltDelete(pixelfold));
  ASSERT_TRUE(waitFor([&] { return !keyboardHookInstalled(readProgramRequests(pixelfold)); }, 5s));

  for (const ClipRequest& request : readProgramRequests(pixelfold).clips) {
    ADD_FAILURE() << "the clip was set to "
                  << (request.clip ? testing::PrintToString(*request.clip) : "free");
  }
}

// Confining it to the screen of that moment would keep it from a monitor added meanwhile.
TEST_F(LeavingTest, FreeCursorIsFreedAtTheEnd) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_EQ(cursorClip(), virtualScreen());
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));

  const ProgramRequests requests = readProgramRequests(pixelfold);
  ASSERT_FALSE(requests.clips.empty());
  const ClipRequest& last = requests.clips.back();
  EXPECT_FALSE(last.clip.has_value()) << "confined to " << testing::PrintToString(*last.clip);
}

}  // namespace
