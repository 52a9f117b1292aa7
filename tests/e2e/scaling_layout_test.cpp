// Alt+F11 over a game lays it out as worked out by hand: the transform, where the game goes,
// and the four bands around what is shown.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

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

// Compares what the running program does to a game window with layouts whose numbers are
// constants, so that no expectation comes from the program's own arithmetic. Each layout pairs the
// program's options and the game's starting client area with the expected end state, and one
// parameterised test takes them all through the same steps. In the layouts written here the
// transform offset is the top left corner of the magnified source area. The top and bottom bands
// span the full 1920 pixels and the side bands fill only the height between them, so the four
// surround the region without overlapping; noBackground expects them empty.
class ScalingLayout : public E2eTest, public testing::WithParamInterface<WorkedLayout> {};

// Turns a position and size into edges, the form clientRectOnScreen is compared in. Right and
// bottom are exclusive: a 1280x720 client at 0,0 gives {0, 0, 1280, 720}, so width is right minus
// left with nothing added.
Rect clientAt(const FixtureGameOptions& game) {
  return {game.clientLeft, game.clientTop, game.clientLeft + game.clientWidth,
          game.clientTop + game.clientHeight};
}

// The order matters: the screen and the game's starting place are settled with fatal checks before
// the shortcut is pressed, because every later number depends on them. The checks after the press
// are not fatal, so one run reports transform, taskbar and foreground separately.
TEST_P(ScalingLayout, ScaleHotkeyAppliesTheWorkedLayout) {
  const WorkedLayout& layout = GetParam();
  // The expected rectangles are absolute pixels on a 1920x1080 screen, and whether a game stays or
  // is moved depends on where the work area ends. On another desktop the comparisons below would
  // mean nothing, so the test stops here.
  ASSERT_TRUE(workAreaAsWorkedOut());
  // A fatal assertion inside a helper returns only from that helper. The wrapper makes it end this
  // test as well, instead of going on without a started program.
  ASSERT_NO_FATAL_FAILURE(startProgram(layout.options));
  const FixtureGame game = startFixtureGame(layout.game);
  // GetForegroundWindow can return null too, so a missing game could otherwise pass the foreground
  // check at the end.
  ASSERT_NE(game.window, nullptr);
  // Checks the place the game really got, not the one asked for. A few pixels can select a
  // different layout: with -align bottom, a client top of 570 stays and 590 is moved.
  ASSERT_EQ(clientRectOnScreen(game.window), clientAt(layout.game));

  // Pressed exactly once, since the same shortcut ends a scaling that is already on.
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  // The program is a separate process and scales some time after the key press, so the check is
  // handed over as a function with its arguments instead of being evaluated once. Client and
  // region are separate expectations because cropping parts them: in cropSizeAtTop the region
  // starts at 180 = (960 - 600) / 2, and the client 20 pixels further left, at 160.
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, layout.expected));
  // Only a record of the calls can tell how the state was reached. Without one, the test rests on
  // the end state checked above.
  if (transformsAreRecorded()) {
    // Needs the expected layout as well as the log, because a factor of 1 never switches the
    // magnification on.
    EXPECT_TRUE(recordHoldsOneScaling(pixelfold, layout.expected));
  }
  // Read once, without waiting, so it relies on the taskbar being dealt with by the time the
  // scaled state above is seen. It checks both directions: a layout that does not hide the taskbar
  // must leave it shown.
  EXPECT_EQ(taskbarShown(), !layout.hidesTaskbar);
  // Has a wait of its own because the scaled state can be there before the game is in front. The
  // game has to end up there: another window in front suspends the scaling.
  EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == game.window; }, 5s));
}

// More worked layouts, each used only here.

// 1440 / 640: source 854x480, margins 107 and 0.
const WorkedLayout fractional{.name = "Fractional",
                              .options = L"-fractional",
                              .game = {},
                              .expected = {.factor = 2.25,
                                           .transformOffset = {0, 0},
                                           .client = {107, 0, 747, 480},
                                           .region = {107, 0, 747, 480},
                                           .bands = {.top = {0, 0, 1920, 0},
                                                     .bottom = {0, 480, 1920, 1080},
                                                     .left = {0, 0, 107, 480},
                                                     .right = {747, 0, 1920, 480}}}};

// 1439 / 333: source 445x250, margins 56 and 0, which fit.
const WorkedLayout fractionalStays{.name = "FractionalStays",
                                   .options = L"-fractional",
                                   .game = {.clientWidth = 333, .clientHeight = 250},
                                   .expected = {.factor = 1439.0 / 333.0,
                                                .transformOffset = {44, 100},
                                                .client = {100, 100, 433, 350},
                                                .region = {100, 100, 433, 350},
                                                .bands = {.top = {0, 0, 1920, 100},
                                                          .bottom = {0, 350, 1920, 1080},
                                                          .left = {0, 100, 100, 350},
                                                          .right = {433, 100, 1920, 350}}}};

// Source 1920x1080, margins 640 and 300; no magnification.
const WorkedLayout ratioOne{.name = "RatioOne",
                            .options = L"-ratio 1",
                            .game = {},
                            .expected = {.factor = 1,
                                         .transformOffset = {0, 0},
                                         .client = {640, 300, 1280, 780},
                                         .region = {640, 300, 1280, 780},
                                         .bands = {.top = {0, 0, 1920, 300},
                                                   .bottom = {0, 780, 1920, 1080},
                                                   .left = {0, 300, 640, 780},
                                                   .right = {1280, 300, 1920, 780}}}};

// Margins 0/320 and 0/60.
const WorkedLayout alignLeftTop{.name = "AlignLeftTop",
                                .options = L"-align left,top",
                                .game = {},
                                .expected = {.factor = 2,
                                             .transformOffset = {100, 100},
                                             .client = {100, 100, 740, 580},
                                             .region = {100, 100, 740, 580},
                                             .bands = {.top = {0, 0, 1920, 100},
                                                       .bottom = {0, 580, 1920, 1080},
                                                       .left = {0, 100, 100, 580},
                                                       .right = {740, 100, 1920, 580}}}};

// Margins 320/0 and 60/0.
const WorkedLayout alignRightBottom{.name = "AlignRightBottom",
                                    .options = L"-align right,bottom",
                                    .game = {},
                                    .expected = {.factor = 2,
                                                 .transformOffset = {0, 0},
                                                 .client = {320, 60, 960, 540},
                                                 .region = {320, 60, 960, 540},
                                                 .bands = {.top = {0, 0, 1920, 60},
                                                           .bottom = {0, 540, 1920, 1080},
                                                           .left = {0, 60, 320, 540},
                                                           .right = {960, 60, 1920, 540}}}};

// Visible 960x540 from 160,90 in the client, no margins.
const WorkedLayout overscaleCropCentred{
    .name = "OverscaleCropCentred",
    .options = L"-crop",
    .game = {.clientWidth = 1280, .clientHeight = 720, .clientLeft = 0, .clientTop = 0},
    .expected = {.factor = 2,
                 .transformOffset = {160, 90},
                 .client = {0, 0, 1280, 720},
                 .region = {160, 90, 1120, 630},
                 .bands = {.top = {0, 0, 1920, 90},
                           .bottom = {0, 630, 1920, 1080},
                           .left = {0, 90, 160, 630},
                           .right = {1120, 90, 1920, 630}}}};

// Visible 600x400 from 20,0, margins 180 and 70.
const WorkedLayout cropSizeAtTop{.name = "CropSizeAtTop",
                                 .options = L"-crop 600x400,top",
                                 .game = {},
                                 .expected = {.factor = 2,
                                              .transformOffset = {0, 0},
                                              .client = {160, 70, 800, 550},
                                              .region = {180, 70, 780, 470},
                                              .bands = {.top = {0, 0, 1920, 70},
                                                        .bottom = {0, 470, 1920, 1080},
                                                        .left = {0, 70, 180, 470},
                                                        .right = {780, 70, 1920, 470}}}};

// The bands are never placed: they keep the empty rectangles they were created with.
const WorkedLayout noBackground{.name = "NoBackground",
                                .options = L"-bg none",
                                .game = {},
                                .expected = {.factor = 2,
                                             .transformOffset = {0, 0},
                                             .client = {160, 30, 800, 510},
                                             .region = {160, 30, 800, 510},
                                             .bands = {},
                                             .background = false}};

// Aligned at the bottom the margins are 160 and 60 above, none below. At 600,570 the client
// ends at 1050, inside the work area; at 600,590 it ends under the taskbar and is moved,
// although the source area would fit there.
const WorkedLayout staysAboveTaskbar{.name = "StaysAboveTaskbar",
                                     .options = L"-align bottom",
                                     .game = {.clientLeft = 600, .clientTop = 570},
                                     .expected = {.factor = 2,
                                                  .transformOffset = {440, 510},
                                                  .client = {600, 570, 1240, 1050},
                                                  .region = {600, 570, 1240, 1050},
                                                  .bands = {.top = {0, 0, 1920, 570},
                                                            .bottom = {0, 1050, 1920, 1080},
                                                            .left = {0, 570, 600, 1050},
                                                            .right = {1240, 570, 1920, 1050}}}};

// The client would end at 590 + 480 = 1070, below the work area, while the source area from 530 to
// 1070 still ends above 1080. So it is the client, not the source area, that decides the move. The
// source area then becomes the top left 960x540 of the screen and the client lies at its margins,
// from 160,60 to 800,540. Only the 20 pixels in clientTop separate this case from the one before.
const WorkedLayout movedOffTaskbar{.name = "MovedOffTaskbar",
                                   .options = L"-align bottom",
                                   .game = {.clientLeft = 600, .clientTop = 590},
                                   .expected = {.factor = 2,
                                                .transformOffset = {0, 0},
                                                .client = {160, 60, 800, 540},
                                                .region = {160, 60, 800, 540},
                                                .bands = {.top = {0, 0, 1920, 60},
                                                          .bottom = {0, 540, 1920, 1080},
                                                          .left = {0, 60, 160, 540},
                                                          .right = {800, 60, 1920, 540}}}};

// A layout defined above runs only if it is listed here; the listed names not defined in this file
// come from worked_layouts.h. The last argument makes the layout's name the end of the test's
// name, as in Scaling/ScalingLayout.ScaleHotkeyAppliesTheWorkedLayout/Fractional. GoogleTest
// therefore needs each name to be unique in the list and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Scaling, ScalingLayout,
    testing::Values(staysInPlace, movedToFit, factorOne, fractional, fractionalStays, maxRatio,
                    fixedRatio, ratioOne, alignLeftTop, alignRightBottom, overscaleCrop,
                    overscaleCropCentred, cropSizeAtTop, cropInsets, factorFive, noBackground,
                    staysAboveTaskbar, movedOffTaskbar, overTaskbar),
    [](const testing::TestParamInfo<WorkedLayout>& info) { return std::string(info.param.name); });

}  // namespace
