// Games that make following them hard: a second game scaled while the first is followed, a game
// that vanishes or loses the front while it is laid out (the first time or again), one moved by the
// user while scaled, one that stops answering, one that refuses to be moved, and a slow one scaled
// from the keyboard hook.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "driver_faults.h"
#include "driver_fixture_game.h"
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

class FaultyGameTest : public LifecycleTest {};

// The hooks a system that honours them delivers the target's events through.
testing::AssertionResult followsThreadOf(const ProgramRequests& requests, HWND window) {
  DWORD processId = 0;
  const DWORD threadId = GetWindowThreadProcessId(window, &processId);
  for (const DWORD event : {DWORD{EVENT_OBJECT_LOCATIONCHANGE}, DWORD{EVENT_OBJECT_DESTROY}}) {
    const std::optional<EventHookRequest> last = lastEventHookRequest(requests, event);
    if (!last) return testing::AssertionFailure() << "no hook for event " << event;
    if (last->processId != processId || last->threadId != threadId ||
        last->flags != (WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
      return testing::AssertionFailure()
             << "the hook for event " << event << " follows process " << last->processId
             << " thread " << last->threadId << " with flags " << last->flags << ", not "
             << processId << " " << threadId;
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(FaultyGameTest, SecondGameScaledWhileTheFirstIsFollowedGetsHooksOfItsOwnThread) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
  EXPECT_TRUE(followsThreadOf(readProgramRequests(pixelfold), game.window));

  const FixtureGame other = startFixtureGame(otherWindow);
  ASSERT_NE(other.window, nullptr);
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, other.window, otherWindowScaled));
  EXPECT_TRUE(followsThreadOf(readProgramRequests(pixelfold), other.window));

  ASSERT_TRUE(stopFixtureGame(other));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
}

TEST_F(FaultyGameTest, GameDestroyedWhileItIsLaidOutEndsTheScaling) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  FixtureGameOptions vanishing = movedToFit.game;
  vanishing.vanishWhenMoved = true;
  ASSERT_NO_FATAL_FAILURE(startGame(vanishing));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));

  ASSERT_TRUE(waitForExit(game.process, 10s).has_value());
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, nullptr, Point{}));
  // Scaling mode ended with it: another game in front is not scaled.
  const FixtureGame other = startFixtureGame(otherWindow);
  ASSERT_NE(other.window, nullptr);
  ASSERT_NO_FATAL_FAILURE(expectScalingModeEnded(other.window, otherWindowScaled));
}

const Rect frontClient{1500, 700, 1820, 940};

TEST_F(FaultyGameTest, ForegroundChangeWhileTheGameIsLaidOutIsActedOnAfterwards) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  FixtureGameOptions slow = staysInPlace.game;
  slow.slowMovesMs = 3000;
  ASSERT_NO_FATAL_FAILURE(startGame(slow));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));

  // Too near the corner: the program moves it back, and waits for the slow game meanwhile.
  ASSERT_TRUE(moveGameItself(game, {50, 50}));
  const Point userPlace = topLeft(windowRect(game.window));
  const TestWindow front({.client = frontClient});
  ASSERT_NE(front.handle(), nullptr);

  EXPECT_TRUE(waitFor([&] { return bool(desktopIsBack(pixelfold, game.window, userPlace)); }, 10s))
      << describeScaling(pixelfold, game.window);
  EXPECT_EQ(GetForegroundWindow(), front.handle());
}

// The same during the first layout of a scaling, before anything follows the game: the window
// brought to the front keeps it, and the game goes back where it was.
TEST_F(FaultyGameTest, ForegroundChangeWhileTheGameIsFirstLaidOutIsActedOnAfterwards) {
  ASSERT_NO_FATAL_FAILURE(startProgram(movedToFit.options));
  FixtureGameOptions slow = movedToFit.game;
  slow.slowMovesMs = 1500;
  ASSERT_NO_FATAL_FAILURE(startGame(slow));
  ForeignMoveWatch moves(game);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(moves.waitForMove(5s)) << "the program did not begin to move the game";
  const TestWindow front({.client = frontClient});
  ASSERT_NE(front.handle(), nullptr);

  // Back only once the scaling was done: its transform was set, and is taken off.
  EXPECT_TRUE(waitFor(
      [&] {
        return countOf(readMagCalls(pixelfold.magnificationLog),
                       MagFunction::setFullscreenTransform) == 1 &&
               desktopIsBack(pixelfold, game.window, gameOrigin);
      },
      10s))
      << describeScaling(pixelfold, game.window);
  EXPECT_EQ(GetForegroundWindow(), front.handle());
}

TEST_F(FaultyGameTest, GameMovedByTheUserWhileScaledGoesBackWhereTheUserPutIt) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));

  const Point userPlace = dragClientTo(game.window, {50, 50});
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, movedToFit.expected));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, userPlace));
}

TEST_F(FaultyGameTest, GameThatDoesNotAnswerIsNotScaled) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  hangGame(game, 3000ms);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));

  EXPECT_TRUE(
      holdsThroughout([&] { return callCount() == 0 && shownBandCount(pixelfold.id) == 0; }, 4s));
}

TEST_F(FaultyGameTest, ScaledGameThatStopsAnsweringIsUnscaledWithoutWaitingForIt) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  hangGame(game, 8s);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));

  // Everything but the game itself, which is moved back once it answers again.
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, nullptr, Point{}));
  EXPECT_TRUE(waitFor([&] { return bool(desktopIsBack(pixelfold, game.window, gameOrigin)); }, 15s))
      << describeScaling(pixelfold, game.window);
}

struct RefusedMoveCase {
  const char* name;
  FixtureGameOptions game;
  ExpectedScaling expected;
};

void PrintTo(const RefusedMoveCase& refused, std::ostream* out) { *out << refused.name; }

class GameThatRefusesMoves : public FaultyGameTest,
                             public testing::WithParamInterface<RefusedMoveCase> {};

// Scaled where it is: the source area kept on the screen, no band turned inside out.
TEST_P(GameThatRefusesMoves, IsScaledWhereItIs) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(GetParam().game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(GetParam().expected));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
}

INSTANTIATE_TEST_SUITE_P(
    FaultyGames, GameThatRefusesMoves,
    testing::Values(
        // Left of the margin of 160: the source area would start at -60.
        RefusedMoveCase{"NearTheCorner",
                        {.clientLeft = 100, .clientTop = 100, .refuseMoves = true},
                        {.factor = 2,
                         .transformOffset = {0, 70},
                         .client = {100, 100, 740, 580},
                         .region = {100, 100, 740, 580},
                         .bands = {.top = {0, 0, 1920, 100},
                                   .bottom = {0, 580, 1920, 1080},
                                   .left = {0, 100, 100, 580},
                                   .right = {740, 100, 1920, 580}}}},
        // Above the margin of 30: the source area would start 10 rows above the screen.
        RefusedMoveCase{"AboveTheMargin",
                        {.clientLeft = 600, .clientTop = 20, .refuseMoves = true},
                        {.factor = 2,
                         .transformOffset = {440, 0},
                         .client = {600, 20, 1240, 500},
                         .region = {600, 20, 1240, 500},
                         .bands = {.top = {0, 0, 1920, 20},
                                   .bottom = {0, 500, 1920, 1080},
                                   .left = {0, 20, 600, 500},
                                   .right = {1240, 20, 1920, 500}}}}),
    [](const testing::TestParamInfo<RefusedMoveCase>& info) {
      return std::string(info.param.name);
    });

// Windows removes a low-level hook that keeps it waiting, without a word; scaling a slow game
// from inside the hook would do that.
TEST_F(FaultyGameTest, KeyboardHookReturnsBeforeTheScalingItTriggersIsDone) {
  const ScopedHotkey held(1, MOD_ALT | MOD_NOREPEAT, VK_F11);
  ASSERT_TRUE(held.registered);
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  FixtureGameOptions slow = movedToFit.game;
  slow.slowMovesMs = 1500;
  ASSERT_NO_FATAL_FAILURE(startGame(slow));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(waitFor(
      [&] { return bool(scaledAsExpected(pixelfold, game.window, movedToFit.expected)); }, 10s));

  // The first transform: the one the shortcut's scaling set, not a later layout's.
  const std::optional<MagCall> transform = firstCallSince(readMagCalls(pixelfold.magnificationLog),
                                                          MagFunction::setFullscreenTransform, 0);
  ASSERT_TRUE(transform.has_value());
  // Every call is recorded as it begins, so one still going on is seen too.
  const std::vector<KeyboardHookCall> calls = readProgramRequests(pixelfold).keyboardHookCalls;
  ASSERT_FALSE(calls.empty());
  for (const KeyboardHookCall& call : calls) {
    if (call.called >= transform->microseconds) continue;
    if (!call.returned) {
      ADD_FAILURE() << "the call for key " << call.key
                    << " had not returned when the scaling showed";
    } else {
      EXPECT_LT(*call.returned, transform->microseconds)
          << "the call for key " << call.key << " returned "
          << (*call.returned - transform->microseconds) << " us after the transform";
    }
  }
}

}  // namespace
