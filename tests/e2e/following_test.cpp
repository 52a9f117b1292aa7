// Following a scaled game: it moves, another window comes to the front, it is minimised or
// maximised and restored, it is closed. The game announces its own window events, as the
// window manager of Windows would (Wine's does not).

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "driver_fixture_game.h"
#include "driver_lifecycle.h"
#include "driver_scaling.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

class FollowingTest : public LifecycleTest {
 protected:
  // Another window comes to the foreground, as a freshly started one does.
  void bringOtherWindowToFront() {
    other = startFixtureGame(otherWindow);
    ASSERT_NE(other.window, nullptr);
  }

  FixtureGame other;
};

// Clear of the other window, and fits where it is: factor 2, the source area from 540,320.
constexpr Point fittingPlace{700, 350};
const ExpectedScaling scaledAtFittingPlace{.factor = 2,
                                           .transformOffset = {540, 320},
                                           .client = {700, 350, 1340, 830},
                                           .region = {700, 350, 1340, 830},
                                           .bands = {.top = {0, 0, 1920, 350},
                                                     .bottom = {0, 830, 1920, 1080},
                                                     .left = {0, 350, 700, 830},
                                                     .right = {1340, 350, 1920, 830}}};

struct DragCase {
  const char* name;
  Point clientTo;
  ExpectedScaling expected;
};

void PrintTo(const DragCase& drag, std::ostream* out) { *out << drag.name; }

class DraggedGame : public FollowingTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DraggedGame, IsLaidOutAgainWhereItWasDropped) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));

  dragClientTo(game.window, GetParam().clientTo);
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Following, DraggedGame,
    testing::Values(DragCase{"FitsThere", fittingPlace, scaledAtFittingPlace},
                    // Left of the left margin: moved back to the corner.
                    DragCase{"NearTheCorner", {50, 50}, movedToFit.expected},
                    // Reaching under the taskbar, out of the work area: moved to the corner.
                    DragCase{"UnderTheTaskbar", {600, 600}, movedToFit.expected}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

class SuspendedGame : public FollowingTest, public testing::WithParamInterface<WorkedLayout> {};

TEST_P(SuspendedGame, IsPutBackWhileAnotherWindowIsInFrontAndScaledWhenInFrontAgain) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(GetParam().game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(GetParam().expected));

  ASSERT_NO_FATAL_FAILURE(bringOtherWindowToFront());
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  EXPECT_EQ(GetForegroundWindow(), other.window) << "the game took the foreground back";

  // Scaling mode outlives the suspension.
  SetForegroundWindow(game.window);
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Following, SuspendedGame, testing::Values(staysInPlace, movedToFit),
                         [](const testing::TestParamInfo<WorkedLayout>& info) {
                           return std::string(info.param.name);
                         });

// Taking the scaling off moves the game back, which is a location change of the game too.
TEST_F(FollowingTest, GameMovedBackWhenSuspendedIsNotScaledAgainForThatMove) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));

  ASSERT_NO_FATAL_FAILURE(bringOtherWindowToFront());
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  const size_t calls = callCount();
  EXPECT_TRUE(holdsThroughout(
      [&] {
        return callCount() == calls && bool(desktopIsBack(pixelfold, game.window, gameOrigin));
      },
      2s));
  EXPECT_EQ(GetForegroundWindow(), other.window) << "the game took the foreground back";

  SetForegroundWindow(game.window);
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, movedToFit.expected));
}

TEST_F(FollowingTest, SuspendedGameMovedByTheUserIsScaledAgainWhereItWasDropped) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  ASSERT_NO_FATAL_FAILURE(bringOtherWindowToFront());
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));

  dragClientTo(game.window, fittingPlace);
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, scaledAtFittingPlace));
}

struct PlacementCase {
  const char* name;
  int showCommand;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.name; }

class GameOutOfNormalPlacement : public FollowingTest,
                                 public testing::WithParamInterface<PlacementCase> {};

// Wine gives the current rectangle as the normal placement of another process's window, so
// there a minimised or maximised game looks to the program as if it were in normal placement.
// The decision itself is checked by the unit tests of the scaling rules.
bool normalPlacementReported(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  RECT current{};
  return GetWindowPlacement(window, &placement) && GetWindowRect(window, &current) &&
         !EqualRect(&placement.rcNormalPosition, &current);
}

TEST_P(GameOutOfNormalPlacement, IsSuspendedUntilRestored) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));

  ShowWindow(game.window, GetParam().showCommand);
  if (!normalPlacementReported(game.window)) {
    GTEST_SKIP() << "Wine reports the current rectangle as the normal placement of another "
                    "process's window";
  }
  // Taking the scaling off leaves a minimised or maximised game where it is.
  const Point placed = topLeft(windowRect(game.window));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, placed));

  ShowWindow(game.window, SW_RESTORE);
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, staysInPlace.expected));
  // The foreground is followed again.
  ASSERT_NO_FATAL_FAILURE(bringOtherWindowToFront());
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
}

INSTANTIATE_TEST_SUITE_P(Following, GameOutOfNormalPlacement,
                         testing::Values(PlacementCase{"Minimised", SW_MINIMIZE},
                                         PlacementCase{"Maximised", SW_MAXIMIZE}),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FollowingTest, ClosedGameEndsScalingMode) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));

  ASSERT_TRUE(stopFixtureGame(game));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));

  ASSERT_NO_FATAL_FAILURE(startGame(otherWindow));
  // A new scaling follows the new game, not the closed one.
  ASSERT_NO_FATAL_FAILURE(expectScalingModeEnded(game.window, otherWindowScaled));
  dragClientTo(game.window, {1400, 600});
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, otherWindowDragged));
}

}  // namespace
