#pragma once

#include <windows.h>

#include <chrono>

#include "common/geometry_types.h"
#include "driver_fixture_game.h"
#include "driver_scaling.h"
#include "driver_session.h"

// Following one scaling through its life from outside: the game moved, put in the background
// and brought back, the shortcuts that end it, and things that must not happen.

// Moves a window as a user's drag would: no activation, no resize. Gives the window origin it
// was dropped at, which the program may have changed by the time the window is read again.
Point dragClientTo(HWND window, Point clientTopLeft);

// A hotkey of the test process itself, registered without a window as the program does.
struct ScopedHotkey {
  ScopedHotkey(int id, UINT modifiers, UINT key);
  ~ScopedHotkey();
  ScopedHotkey(const ScopedHotkey&) = delete;
  ScopedHotkey& operator=(const ScopedHotkey&) = delete;
  int id;
  bool registered;
};

// Takes the WM_HOTKEY messages waiting in this thread's queue; true when one with the id was
// among them.
bool tookOwnHotkey(int id);

// Ctrl+Alt+Delete with a letter under it where the program watches no keys: a hotkey of the
// test's own on Ctrl+Alt and the letter shows that the keys came through. False when they did
// not.
[[nodiscard]] bool pressCtrlAltDeleteUnwatched();

// Another window, clear of every place the games of the worked layouts take: 320x240 at
// 1500,700, factor 4 where it is.
inline const FixtureGameOptions otherWindow{.clientWidth = 320,
                                            .clientHeight = 240,
                                            .clientLeft = 1500,
                                            .clientTop = 700,
                                            .title = L"Other window"};
inline const ExpectedScaling otherWindowScaled{.factor = 4,
                                               .transformOffset = {1420, 685},
                                               .client = {1500, 700, 1820, 940},
                                               .region = {1500, 700, 1820, 940},
                                               .bands = {.top = {0, 0, 1920, 700},
                                                         .bottom = {0, 940, 1920, 1080},
                                                         .left = {0, 700, 1500, 940},
                                                         .right = {1820, 700, 1920, 940}}};
// The same window dragged to 1400,600, where it fits too.
inline const ExpectedScaling otherWindowDragged{.factor = 4,
                                                .transformOffset = {1320, 585},
                                                .client = {1400, 600, 1720, 840},
                                                .region = {1400, 600, 1720, 840},
                                                .bands = {.top = {0, 0, 1920, 600},
                                                          .bottom = {0, 840, 1920, 1080},
                                                          .left = {0, 600, 1400, 840},
                                                          .right = {1720, 600, 1920, 840}}};

// A case with the program and one game.
class LifecycleTest : public E2eTest {
 protected:
  // Starts the game, which takes the foreground, and notes its window's top-left corner.
  void startGame(const FixtureGameOptions& options);
  // Alt+F11 over the game, then waits until it is scaled as expected and in front again.
  void scaleWithHotkey(const ExpectedScaling& expected);
  size_t callCount() const;

  // Scaling mode is off: the window comes to the front and nothing reacts for the time of
  // observation; then Alt+F11 scales it as expected, which shows that the program was there
  // to react.
  void expectScalingModeEnded(HWND window, const ExpectedScaling& expected,
                              std::chrono::milliseconds observation = std::chrono::seconds(1));
  // The two halves of that.
  void expectNoReactionToFront(HWND window, std::chrono::milliseconds observation);
  void expectScaledByHotkey(HWND window, const ExpectedScaling& expected);

  FixtureGame game;
  Point gameOrigin;
};
