#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "common/geometry_types.h"
#include "driver_fixture_game.h"
#include "driver_process.h"
#include "driver_scaling.h"
#include "driver_session.h"
#include "driver_wait.h"

// Following one scaling through its life from outside: the game moved, put in the background
// and brought back, the shortcuts that end it, and things that must not happen.

// Wine re-reads the X keyboard state right after a focus change or a pointer warp (scaling
// places the pointer) and drops a synthetic Alt that is down at that moment, so a chord
// waits a moment after either.
void settleBeforeChord();

// Moves a window as a user's drag would: no activation, no resize.
void dragClientTo(HWND window, Point clientTopLeft);

// Magnification switched off after having been on, and no band shown.
bool nothingScaled(const StartedProcess& pixelfold);
// The record's last call and the bands, for the message of a failed check.
std::string describeScaling(const StartedProcess& pixelfold, HWND game);

// Asks the condition until the period is over; true when it held every time. For checking
// that something does NOT happen: the period is a fixed window of observation.
template <typename Condition>
bool holdsThroughout(Condition condition, std::chrono::milliseconds period) {
  return !waitFor([&] { return !condition(); }, period);
}

// A hotkey of the test process itself, registered without a window as the program does.
struct ScopedHotkey {
  ScopedHotkey(int id, UINT modifiers, UINT key);
  ~ScopedHotkey();
  ScopedHotkey(const ScopedHotkey&) = delete;
  ScopedHotkey& operator=(const ScopedHotkey&) = delete;
  int id;
  bool registered;
};

// Takes the WM_HOTKEY messages of this thread's queue; true when one with the id came before
// the time was up.
bool waitForOwnHotkey(int id, std::chrono::milliseconds timeout);

// Another window, clear of every place the games of the worked layouts take: 320x240 at
// 1500,700, factor 4 where it is.
inline const FixtureGameOptions otherWindow{.clientWidth = 320,
                                            .clientHeight = 240,
                                            .clientLeft = 1500,
                                            .clientTop = 700,
                                            .title = L"Other window"};
inline const ExpectedScaling otherWindowScaled{
    4, {1420, 685}, {1500, 700, 1820, 940}, {1500, 700, 1820, 940}};

// A case with the program and one game.
class LifecycleTest : public E2eTest {
 protected:
  // Starts the program and waits until it idles in its loop.
  void startProgram(const std::wstring& options);
  // Starts the game, which takes the foreground, and notes its window's top-left corner.
  void startGame(const FixtureGameOptions& options);
  // Alt+F11 over the game, then waits until it is scaled as expected.
  void scaleWithHotkey(const ExpectedScaling& expected);

  bool becomesScaled(const ExpectedScaling& expected) const;
  bool becomesUnscaled() const;  // the game back at its first top-left corner
  size_t callCount() const;
  std::string state() const { return describeScaling(pixelfold, game.window); }

  StartedProcess pixelfold;
  FixtureGame game;
  Point gameOrigin;
};
