#pragma once

// Layouts worked out by hand for the 1920x1080 desktop with the Wine taskbar along the bottom
// (work area 0,0-1920,1060): for a game's client area and the program's options, the factor,
// the transform's offset, where the client area ends up, the visible region in it and the
// four bands around that region.

#include <gtest/gtest.h>

#include <ostream>

#include "driver_fixture_game.h"
#include "driver_magnification.h"
#include "driver_scaling.h"

struct WorkedLayout {
  const char* name;
  const wchar_t* options;
  FixtureGameOptions game;
  ExpectedScaling expected;
  bool hidesTaskbar = false;
};

inline void PrintTo(const WorkedLayout& layout, std::ostream* out) { *out << layout.name; }

inline const Rect workedWorkArea{0, 0, 1920, 1060};

// Does the desktop have the work area the layouts are worked out for. Where the transform is
// read from the system (on Windows, whose taskbar is taller than Wine's), any taskbar along
// the bottom will do: the Windows workflow runs only the layouts whose clients lie well
// inside the work area either way.
inline testing::AssertionResult workAreaAsWorkedOut() {
  const Rect area = currentWorkArea();
  const bool fits = transformsAreRecorded()
                        ? area == workedWorkArea
                        : area.left == 0 && area.top == 0 && area.right == 1920 &&
                              area.bottom >= 1000 && area.bottom <= 1060;
  if (fits) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the layouts are worked out for the work area "
         << testing::PrintToString(workedWorkArea) << ", not " << testing::PrintToString(area);
}

// 640x480 at 600,300: factor 2, source area 960x540 with margins 160 and 30, which fit.
inline const WorkedLayout staysInPlace{.name = "StaysWhereItFits",
                                       .options = L"",
                                       .game = {.clientLeft = 600, .clientTop = 300},
                                       .expected = {.factor = 2,
                                                    .transformOffset = {440, 270},
                                                    .client = {600, 300, 1240, 780},
                                                    .region = {600, 300, 1240, 780},
                                                    .bands = {.top = {0, 0, 1920, 300},
                                                              .bottom = {0, 780, 1920, 1080},
                                                              .left = {0, 300, 600, 780},
                                                              .right = {1240, 300, 1920, 780}}}};

// 640x480 at 100,100: the left margin of 160 does not fit; the source area goes to 0,0.
inline const WorkedLayout movedToFit{.name = "MovedToFit",
                                     .options = L"",
                                     .game = {.clientLeft = 100, .clientTop = 100},
                                     .expected = {.factor = 2,
                                                  .transformOffset = {0, 0},
                                                  .client = {160, 30, 800, 510},
                                                  .region = {160, 30, 800, 510},
                                                  .bands = {.top = {0, 0, 1920, 30},
                                                            .bottom = {0, 510, 1920, 1080},
                                                            .left = {0, 30, 160, 510},
                                                            .right = {800, 30, 1920, 510}}}};

// 640x480 at 100,100 bound to 1.5 (as a ratio of 1.5 gives it): source 1280x720, margins 320
// and 120, which do not fit where it is.
inline const WorkedLayout maxRatio{.name = "MaxRatio",
                                   .options = L"-mxr 1.5",
                                   .game = {},
                                   .expected = {.factor = 1.5,
                                                .transformOffset = {0, 0},
                                                .client = {320, 120, 960, 600},
                                                .region = {320, 120, 960, 600},
                                                .bands = {.top = {0, 0, 1920, 120},
                                                          .bottom = {0, 600, 1920, 1080},
                                                          .left = {0, 120, 320, 600},
                                                          .right = {960, 120, 1920, 600}}}};

// 640x480 at 100,100 at factor 3: source 640x360, no margins, the lowest 120 rows out of view.
inline const WorkedLayout fixedRatio{.name = "FixedRatio",
                                     .options = L"-ratio 3",
                                     .game = {},
                                     .expected = {.factor = 3,
                                                  .transformOffset = {100, 100},
                                                  .client = {100, 100, 740, 580},
                                                  .region = {100, 100, 740, 580},
                                                  .bands = {.top = {0, 0, 1920, 100},
                                                            .bottom = {0, 580, 1920, 1080},
                                                            .left = {0, 100, 100, 580},
                                                            .right = {740, 100, 1920, 580}}}};

// 800x600 at 0,0: factor 1, centred on the whole screen; the magnification is never switched on.
inline const WorkedLayout factorOne{
    .name = "FactorOneCentresWithoutMagnification",
    .options = L"",
    .game = {.clientWidth = 800, .clientHeight = 600, .clientLeft = 0, .clientTop = 0},
    .expected = {.factor = 1,
                 .transformOffset = {0, 0},
                 .client = {560, 240, 1360, 840},
                 .region = {560, 240, 1360, 840},
                 .bands = {.top = {0, 0, 1920, 240},
                           .bottom = {0, 840, 1920, 1080},
                           .left = {0, 240, 560, 840},
                           .right = {1360, 240, 1920, 840}}}};

// Overscale crop of 800x600 at 100,100: factor 1 + 1, visible 800x540 from 0,30 in the client,
// margins 80 and 0; it fits where it is.
inline const WorkedLayout overscaleCrop{.name = "OverscaleCrop",
                                        .options = L"-crop",
                                        .game = {.clientWidth = 800, .clientHeight = 600},
                                        .expected = {.factor = 2,
                                                     .transformOffset = {20, 130},
                                                     .client = {100, 100, 900, 700},
                                                     .region = {100, 130, 900, 670},
                                                     .bands = {.top = {0, 0, 1920, 130},
                                                               .bottom = {0, 670, 1920, 1080},
                                                               .left = {0, 130, 100, 670},
                                                               .right = {900, 130, 1920, 670}}}};

// Insets 10,20,30,40 of 640x480 at 100,100: visible 600x420 from 10,20, margins 180 and 60.
inline const WorkedLayout cropInsets{.name = "CropInsets",
                                     .options = L"-crop 10,20,30,40",
                                     .game = {},
                                     .expected = {.factor = 2,
                                                  .transformOffset = {0, 0},
                                                  .client = {170, 40, 810, 520},
                                                  .region = {180, 60, 780, 480},
                                                  .bands = {.top = {0, 0, 1920, 60},
                                                            .bottom = {0, 480, 1920, 1080},
                                                            .left = {0, 60, 180, 480},
                                                            .right = {780, 60, 1920, 480}}}};

// 320x200 at -50,10: factor 5, source 384x216 with margins 32 and 8; left of the screen.
inline const WorkedLayout factorFive{
    .name = "FactorFiveFromLeftOfScreen",
    .options = L"",
    .game = {.clientWidth = 320, .clientHeight = 200, .clientLeft = -50, .clientTop = 10},
    .expected = {.factor = 5,
                 .transformOffset = {0, 0},
                 .client = {32, 8, 352, 208},
                 .region = {32, 8, 352, 208},
                 .bands = {.top = {0, 0, 1920, 8},
                           .bottom = {0, 208, 1920, 1080},
                           .left = {0, 8, 32, 208},
                           .right = {352, 8, 1920, 208}}}};

// Factor 1 aligned at the bottom of 1000x700: margins 460 and 380 above, none below, so the
// region reaches the bottom of the screen, over the taskbar, and the bottom band is empty.
inline const WorkedLayout overTaskbar{.name = "RegionOverTaskbarHidesIt",
                                      .options = L"-align bottom",
                                      .game = {.clientWidth = 1000, .clientHeight = 700},
                                      .expected = {.factor = 1,
                                                   .transformOffset = {0, 0},
                                                   .client = {460, 380, 1460, 1080},
                                                   .region = {460, 380, 1460, 1080},
                                                   .bands = {.top = {0, 0, 1920, 380},
                                                             .bottom = {0, 1080, 1920, 1080},
                                                             .left = {0, 380, 460, 1080},
                                                             .right = {1460, 380, 1920, 1080}}},
                                      .hidesTaskbar = true};
