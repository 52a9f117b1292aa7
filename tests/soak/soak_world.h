#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry_types.h"
#include "driver_fixture_game.h"
#include "driver_process.h"
#include "driver_scaling.h"
#include "driver_test_window.h"

// What the soak knows of the desktop: the program, the games with the places their user gave
// them, and the window scaling mode follows. The program is started with no options.

struct SoakGame {
  FixtureGame fixture;
  Size client;
  Point userClient;   // where the user, or the game itself, last put the client's top-left
  Point frameOffset;  // the window's top-left corner relative to the client's
  Point userOrigin() const { return {userClient.x + frameOffset.x, userClient.y + frameOffset.y}; }
};

struct SoakWorld {
  StartedProcess pixelfold;
  std::vector<SoakGame> games;         // at most two
  HWND target = nullptr;               // the game scaling mode follows; null when it is off
  std::unique_ptr<TestWindow> helper;  // a window in front that is no game
  // The window the soak brought to the front last. Wine's focus follows X's a moment late and
  // may show another one for a while; what the program must do follows from this one.
  HWND front = nullptr;
};

// The game whose window the soak brought to the front, if any.
SoakGame* gameInFront(SoakWorld& world);
SoakGame* gameOf(SoakWorld& world, HWND window);

// The target is scaled exactly while it is in front.
bool targetInFront(const SoakWorld& world);

// The layout of a game's client area at its user's place, worked out here for the 1920x1080
// desktop with the taskbar along the bottom and the program's default options.
ExpectedScaling expectedScaling(const SoakGame& game);

// Waits for the state the world calls for: the target scaled as expected while it is in front;
// otherwise no band shown, the magnification off, the taskbar shown, the cursor free and each
// game at its user's place. Empty when it holds, else what is wrong.
std::string violationOf(const SoakWorld& world);

// The state of the windows and the record, for a violation's report.
std::string describeWorld(const SoakWorld& world);
