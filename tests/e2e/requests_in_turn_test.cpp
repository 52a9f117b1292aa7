// What comes while a scaling waits on a slow game waits its turn: the program left meanwhile
// gives the desktop back once the scaling is done, a second window of a listed game becomes
// the one scaling after the first, and nothing is scaled once Exit has been chosen.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver_auto_scale_list.h"
#include "driver_faults.h"
#include "driver_fixture_game.h"
#include "driver_input.h"
#include "driver_lifecycle.h"
#include "driver_magnification.h"
#include "driver_requests.h"
#include "driver_scaling.h"
#include "driver_shortcuts.h"
#include "driver_windows.h"
#include "utf8_text.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

// The program moves this game to lay it out, and the game keeps it waiting that long.
FixtureGameOptions slowToMove(const WorkedLayout& layout, int milliseconds) {
  FixtureGameOptions options = layout.game;
  options.slowMovesMs = milliseconds;
  return options;
}

struct LeaveCase {
  const char* name;
  WayOut way;
};

void PrintTo(const LeaveCase& leave, std::ostream* out) { *out << leave.name; }

class LeavingWhileAScalingWaits : public LifecycleTest,
                                  public testing::WithParamInterface<LeaveCase> {};

// Sent while the program waits for the game to move: it answers at once, finishes the
// scaling, and then leaves as it always does, the desktop given back.
TEST_P(LeavingWhileAScalingWaits, GivesTheDesktopBackOnceTheScalingIsDone) {
  ASSERT_NO_FATAL_FAILURE(startProgram(overTaskbar.options));
  ASSERT_NO_FATAL_FAILURE(startGame(slowToMove(overTaskbar, 800)));
  ForeignMoveWatch moves(game);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(moves.waitForMove(5s)) << "the program did not begin to move the game";

  ASSERT_TRUE(leaveProgram(pixelfold, GetParam().way));
  EXPECT_EQ(waitForExit(pixelfold, 10s), 0u);
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin))
      << describeScaling(pixelfold, game.window);
  EXPECT_EQ(cursorClip(), virtualScreen());
}

INSTANTIATE_TEST_SUITE_P(
    InTurn, LeavingWhileAScalingWaits,
    testing::Values(LeaveCase{"SessionEnds", WayOut::endSession},
                    LeaveCase{"RestartManagerCloses", WayOut::restartManager},
                    LeaveCase{"MainWindowClosed", WayOut::sendCloseToMainWindow}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

class RequestsInTurnTest : public LifecycleTest {};

// The second window's show event comes while the first window's layout waits for the game.
// Scaled after the first, it takes its place: the first goes back where it was, the picture is
// the second's, and the program follows the second, whose move is laid out.
TEST_F(RequestsInTurnTest, SecondWindowOfAListedGameShownDuringItsScalingIsScaledAfterIt) {
  const std::wstring folder = freshWorkingDirectory();
  ASSERT_TRUE(writeFileBytes(folder + L"\\auto.txt", utf8Of(fixtureGamePath()) + "\n"));
  ASSERT_NO_FATAL_FAILURE(startProgramIn(folder, L""));
  // Its second window has the place and size of otherWindow.
  FixtureGameOptions options = slowToMove(movedToFit, 300);
  options.secondWindowWhenMoved = true;
  ASSERT_NO_FATAL_FAILURE(startGame(options));

  HWND second = nullptr;
  ASSERT_TRUE(waitFor([&] { return (second = secondWindowOf(game)) != nullptr; }, 10s));
  EXPECT_TRUE(
      waitFor([&] { return bool(scaledAsExpected(pixelfold, second, otherWindowScaled)); }, 10s))
      << describeScaling(pixelfold, second);
  EXPECT_TRUE(waitFor([&] { return topLeft(windowRect(game.window)) == gameOrigin; }, 5s))
      << "the first window stays at " << testing::PrintToString(windowRect(game.window));

  const Point dropped = dragClientTo(second, {1400, 600});
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, second, otherWindowDragged));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, second, dropped));
  EXPECT_EQ(topLeft(windowRect(game.window)), gameOrigin);
}

struct ShortcutAfterExitCase {
  const char* name;
  bool hotkeyHeldElsewhere;  // the program's keyboard hook stands in for Alt+F11
};

void PrintTo(const ShortcutAfterExitCase& shortcut, std::ostream* out) { *out << shortcut.name; }

// One scaling, laid out once or again (the game's own events may come before Exit), and nothing
// set once its transform was taken off.
testing::AssertionResult oneScalingTakenOffForGood(const std::vector<MagCall>& calls) {
  if (countOf(calls, MagFunction::initialize) != 1) {
    return testing::AssertionFailure()
           << countOf(calls, MagFunction::initialize) << " magnifications begun";
  }
  const auto off = std::find_if(calls.begin(), calls.end(), [](const MagCall& call) {
    return call.function == MagFunction::uninitialize;
  });
  if (off == calls.end()) return testing::AssertionFailure() << "the transform was never taken off";
  if (std::any_of(off, calls.end(), [](const MagCall& call) {
        return call.function == MagFunction::setFullscreenTransform;
      })) {
    return testing::AssertionFailure() << "a transform was set after it was taken off";
  }
  return testing::AssertionSuccess();
}

class ShortcutAfterExit : public LifecycleTest,
                          public testing::WithParamInterface<ShortcutAfterExitCase> {};

// Exit is chosen and Alt+F11 pressed while a scaling waits for the game: both wait for the
// scaling, then Exit gives the desktop back, and the press that comes after it, which the
// program is seen to take, scales nothing.
TEST_P(ShortcutAfterExit, ScalesNothing) {
  std::optional<ScopedHotkey> elsewhere;
  if (GetParam().hotkeyHeldElsewhere) {
    elsewhere.emplace(1, MOD_ALT | MOD_NOREPEAT, VK_F11);
    ASSERT_TRUE(elsewhere->registered);
  }
  ASSERT_NO_FATAL_FAILURE(startProgram(movedToFit.options));
  ASSERT_NO_FATAL_FAILURE(startGame(slowToMove(movedToFit, 400)));
  ForeignMoveWatch moves(game);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(moves.waitForMove(5s)) << "the program did not begin to move the game";

  ASSERT_TRUE(leaveProgram(pixelfold, WayOut::exitCommand));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_EQ(waitForExit(pixelfold, 10s), 0u);
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin))
      << describeScaling(pixelfold, game.window);
  EXPECT_TRUE(oneScalingTakenOffForGood(readMagCalls(pixelfold.magnificationLog)));
}

INSTANTIATE_TEST_SUITE_P(InTurn, ShortcutAfterExit,
                         testing::Values(ShortcutAfterExitCase{"RegisteredHotkey", false},
                                         ShortcutAfterExitCase{"KeyboardHook", true}),
                         [](const testing::TestParamInfo<ShortcutAfterExitCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
