#pragma once

// Layouts worked out by hand for the 1920x1080 desktop with the Wine taskbar along the bottom
// (work area 0,0-1920,1060): for a game's client area and the program's options, the factor,
// the transform's offset, where the client area ends up and the visible region in it.

#include <ostream>

#include "driver_fixture_game.h"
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

// 640x480 at 600,300: factor 2, source area 960x540 with margins 160 and 30, which fit.
inline const WorkedLayout staysInPlace{
    "StaysWhereItFits",
    L"",
    {.clientLeft = 600, .clientTop = 300},
    {2, {440, 270}, {600, 300, 1240, 780}, {600, 300, 1240, 780}}};

// 640x480 at 100,100: the left margin of 160 does not fit; the source area goes to 0,0.
inline const WorkedLayout movedToFit{"MovedToFit",
                                     L"",
                                     {.clientLeft = 100, .clientTop = 100},
                                     {2, {0, 0}, {160, 30, 800, 510}, {160, 30, 800, 510}}};

// 800x600 at 0,0: factor 1, centred on the whole screen; the magnification is never switched on.
inline const WorkedLayout factorOne{
    "FactorOneCentresWithoutMagnification",
    L"",
    {.clientWidth = 800, .clientHeight = 600, .clientLeft = 0, .clientTop = 0},
    {1, {0, 0}, {560, 240, 1360, 840}, {560, 240, 1360, 840}}};

// Overscale crop of 800x600 at 100,100: factor 1 + 1, visible 800x540 from 0,30 in the client,
// margins 80 and 0; it fits where it is.
inline const WorkedLayout overscaleCrop{"OverscaleCrop",
                                        L"-crop",
                                        {.clientWidth = 800, .clientHeight = 600},
                                        {2, {20, 130}, {100, 100, 900, 700}, {100, 130, 900, 670}}};

// Insets 10,20,30,40 of 640x480 at 100,100: visible 600x420 from 10,20, margins 180 and 60.
inline const WorkedLayout cropInsets{
    "CropInsets", L"-crop 10,20,30,40", {}, {2, {0, 0}, {170, 40, 810, 520}, {180, 60, 780, 480}}};

// 320x200 at -50,10: factor 5, source 384x216 with margins 32 and 8; left of the screen.
inline const WorkedLayout factorFive{
    "FactorFiveFromLeftOfScreen",
    L"",
    {.clientWidth = 320, .clientHeight = 200, .clientLeft = -50, .clientTop = 10},
    {5, {0, 0}, {32, 8, 352, 208}, {32, 8, 352, 208}}};

// Factor 1 aligned at the bottom of 1000x700: margins 460 and 380 above, none below, so the
// region reaches the bottom of the screen, over the taskbar.
inline const WorkedLayout overTaskbar{"RegionOverTaskbarHidesIt",
                                      L"-align bottom",
                                      {.clientWidth = 1000, .clientHeight = 700},
                                      {1, {0, 0}, {460, 380, 1460, 1080}, {460, 380, 1460, 1080}},
                                      true};
