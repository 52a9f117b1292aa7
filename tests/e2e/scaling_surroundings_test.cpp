// What a scaling changes around the game, and how the end of it puts the desktop back: the
// magnification, the bands, the game's position and the taskbar.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "driver_fixture_game.h"
#include "driver_magnification.h"
#include "driver_scaling.h"
#include "driver_session.h"
#include "driver_shortcuts.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

class ScalingEnd : public E2eTest, public testing::WithParamInterface<WorkedLayout> {};

TEST_P(ScalingEnd, ScaleHotkeyAgainPutsTheDesktopBack) {
  const WorkedLayout& layout = GetParam();
  ASSERT_TRUE(workAreaAsWorkedOut());
  ASSERT_NO_FATAL_FAILURE(startProgram(layout.options));
  const FixtureGame game = startFixtureGame(layout.game);
  ASSERT_NE(game.window, nullptr);
  const Point origin = topLeft(windowRect(game.window));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, layout.expected));
  EXPECT_EQ(taskbarShown(), !layout.hidesTaskbar);

  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  EXPECT_TRUE(eventually(desktopIsBack, pixelfold, game.window, origin));
  EXPECT_EQ(shownBandCount(pixelfold.id), 0);
  EXPECT_EQ(topLeft(windowRect(game.window)), origin);
  EXPECT_TRUE(taskbarShown());
  EXPECT_EQ(cursorClip(), virtualScreen());
  // The system's service tells what is in force, not which calls led there.
  if (!transformsAreRecorded()) return;
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  if (layout.expected.factor == 1) {
    EXPECT_TRUE(calls.empty()) << "the magnification was never on, so it is not switched off";
  } else {
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().function, MagFunction::uninitialize);
    EXPECT_EQ(countOf(calls, MagFunction::uninitialize), 1u);
    EXPECT_EQ(countOf(calls, MagFunction::initialize), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Scaling, ScalingEnd,
                         testing::Values(staysInPlace, movedToFit, factorOne, overTaskbar),
                         [](const testing::TestParamInfo<WorkedLayout>& info) {
                           return std::string(info.param.name);
                         });

class ScalingSurroundings : public E2eTest {};

// Each scaling hides the taskbar anew, and each way of ending it shows it again.
TEST_F(ScalingSurroundings, TaskbarIsHiddenByEveryScalingAndShownByEveryEnd) {
  ASSERT_NO_FATAL_FAILURE(startProgram(overTaskbar.options));
  const FixtureGame game = startFixtureGame(overTaskbar.game);
  ASSERT_NE(game.window, nullptr);
  const Point origin = topLeft(windowRect(game.window));
  const auto scaleAndEnd =
      [&](testing::AssertionResult (*pressEndingShortcut)(const StartedProcess&)) {
        ASSERT_TRUE(pressScaleHotkey(pixelfold));
        ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, overTaskbar.expected));
        EXPECT_FALSE(taskbarShown());
        ASSERT_TRUE(pressEndingShortcut(pixelfold));
        ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, origin));
        EXPECT_TRUE(taskbarShown());
      };
  scaleAndEnd(pressScaleHotkey);
  scaleAndEnd(pressDelayedScalingHotkey);  // the delayed-scaling shortcut ends a scaling too
}

Size clientSize(HWND window) {
  const Rect client = clientRectOnScreen(window);
  return {width(client), height(client)};
}

void resizeClient(HWND window, Size size) {
  const Rect frame = windowRect(window);
  const Rect client = clientRectOnScreen(window);
  SetWindowPos(window, nullptr, 0, 0, width(frame) - width(client) + size.width,
               height(frame) - height(client) + size.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Without background and at ratio 1 nothing would change on the screen, so a request only
// resizes the game, which shows that it was handled. The second request is handled after the
// whole of the first, and would end a scaling that the first had started.
TEST_F(ScalingSurroundings, NoBackgroundAtRatioOneOnlyResizes) {
  ASSERT_NO_FATAL_FAILURE(startProgram(L"-bg none -ratio 1 -rs 800x600"));
  const FixtureGame game = startFixtureGame(movedToFit.game);
  ASSERT_NE(game.window, nullptr);
  const Point clientOrigin = topLeft(clientRectOnScreen(game.window));
  const Size resized{800, 600};
  for (int request = 0; request < 2; ++request) {
    resizeClient(game.window, {640, 480});
    ASSERT_TRUE(waitFor([&] { return clientSize(game.window) == Size{640, 480}; }, 5s));
    ASSERT_TRUE(pressScaleHotkey(pixelfold));
    ASSERT_TRUE(waitFor([&] { return clientSize(game.window) == resized; }, 5s)) << request;
  }
  EXPECT_EQ(topLeft(clientRectOnScreen(game.window)), clientOrigin);
  EXPECT_TRUE(readMagCalls(pixelfold.magnificationLog).empty());
  for (const WindowInfo& band : backgroundBands(pixelfold.id)) {
    EXPECT_FALSE(band.visible);
    EXPECT_EQ(band.rect, Rect{}) << "placed";
  }
  EXPECT_TRUE(taskbarShown());
  EXPECT_EQ(cursorClip(), virtualScreen());
}

}  // namespace
