// Alt+F11 over a game lays it out as worked out by hand: the transform, where the game goes,
// and the four bands around what is shown.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "driver_fixture_game.h"
#include "driver_scaling.h"
#include "driver_session.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

class ScalingLayout : public E2eTest, public testing::WithParamInterface<WorkedLayout> {};

Rect clientAt(const FixtureGameOptions& game) {
  return {game.clientLeft, game.clientTop, game.clientLeft + game.clientWidth,
          game.clientTop + game.clientHeight};
}

TEST_P(ScalingLayout, ScaleHotkeyAppliesTheWorkedLayout) {
  const WorkedLayout& layout = GetParam();
  ASSERT_EQ(currentWorkArea(), workedWorkArea) << "the layouts are worked out for this work area";
  const StartedProcess pixelfold = startPixelfoldForScaling(layout.options);
  ASSERT_TRUE(waitUntilIdle(pixelfold));
  const FixtureGame game = startFixtureGame(layout.game);
  ASSERT_NE(game.window, nullptr);
  ASSERT_EQ(clientRectOnScreen(game.window), clientAt(layout.game));

  pressScaleHotkeySettled();
  EXPECT_TRUE(waitFor([&] { return looksScaled(pixelfold, game.window, layout.expected); }, 5s));
  expectScaled(pixelfold, game.window, layout.expected);
  EXPECT_EQ(IsWindowVisible(findTaskbar()) == FALSE, layout.hidesTaskbar);
  EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == game.window; }, 5s));
}

// More worked layouts, each used only here.
const WorkedLayout fractional{"Fractional",
                              L"-fractional",
                              {},
                              // 1440 / 640: source 854x480, margins 107 and 0.
                              {2.25, {0, 0}, {107, 0, 747, 480}, {107, 0, 747, 480}}};
const WorkedLayout fractionalStays{
    "FractionalStays",
    L"-fractional",
    {.clientWidth = 333, .clientHeight = 250},
    // 1439 / 333: source 445x250, margins 56 and 0, which fit.
    {1439.0 / 333.0, {44, 100}, {100, 100, 433, 350}, {100, 100, 433, 350}}};
const WorkedLayout maxRatio{"MaxRatio",
                            L"-mxr 1.5",
                            {},
                            // Source 1280x720, margins 320 and 120.
                            {1.5, {0, 0}, {320, 120, 960, 600}, {320, 120, 960, 600}}};
const WorkedLayout fixedRatio{"FixedRatio",
                              L"-ratio 3",
                              {},
                              // Source 640x360: no margins, the lowest 120 rows out of view.
                              {3, {100, 100}, {100, 100, 740, 580}, {100, 100, 740, 580}}};
const WorkedLayout ratioOne{"RatioOne",
                            L"-ratio 1",
                            {},
                            // Source 1920x1080, margins 640 and 300; no magnification.
                            {1, {0, 0}, {640, 300, 1280, 780}, {640, 300, 1280, 780}}};
const WorkedLayout alignLeftTop{"AlignLeftTop",
                                L"-align left,top",
                                {},
                                // Margins 0/320 and 0/60.
                                {2, {100, 100}, {100, 100, 740, 580}, {100, 100, 740, 580}}};
const WorkedLayout alignRightBottom{"AlignRightBottom",
                                    L"-align right,bottom",
                                    {},
                                    // Margins 320/0 and 60/0.
                                    {2, {0, 0}, {320, 60, 960, 540}, {320, 60, 960, 540}}};
const WorkedLayout overscaleCropCentred{
    "OverscaleCropCentred",
    L"-crop",
    {.clientWidth = 1280, .clientHeight = 720, .clientLeft = 0, .clientTop = 0},
    // Visible 960x540 from 160,90 in the client, no margins.
    {2, {160, 90}, {0, 0, 1280, 720}, {160, 90, 1120, 630}}};
const WorkedLayout cropSizeAtTop{"CropSizeAtTop",
                                 L"-crop 600x400,top",
                                 {},
                                 // Visible 600x400 from 20,0, margins 180 and 70.
                                 {2, {0, 0}, {160, 70, 800, 550}, {180, 70, 780, 470}}};
const WorkedLayout noBackground{
    "NoBackground", L"-bg none", {}, {2, {0, 0}, {160, 30, 800, 510}, {160, 30, 800, 510}, false}};
// Aligned at the bottom the margins are 160 and 60 above, none below. At 600,570 the client
// ends at 1050, inside the work area; at 600,590 it ends under the taskbar and is moved,
// although the source area would fit there.
const WorkedLayout staysAboveTaskbar{
    "StaysAboveTaskbar",
    L"-align bottom",
    {.clientLeft = 600, .clientTop = 570},
    {2, {440, 510}, {600, 570, 1240, 1050}, {600, 570, 1240, 1050}}};
const WorkedLayout movedOffTaskbar{"MovedOffTaskbar",
                                   L"-align bottom",
                                   {.clientLeft = 600, .clientTop = 590},
                                   {2, {0, 0}, {160, 60, 800, 540}, {160, 60, 800, 540}}};

INSTANTIATE_TEST_SUITE_P(
    Scaling, ScalingLayout,
    testing::Values(staysInPlace, movedToFit, factorOne, fractional, fractionalStays, maxRatio,
                    fixedRatio, ratioOne, alignLeftTop, alignRightBottom, overscaleCrop,
                    overscaleCropCentred, cropSizeAtTop, cropInsets, factorFive, noBackground,
                    staysAboveTaskbar, movedOffTaskbar, overTaskbar),
    [](const testing::TestParamInfo<WorkedLayout>& info) { return std::string(info.param.name); });

}  // namespace
