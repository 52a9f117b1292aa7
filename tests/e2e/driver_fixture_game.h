#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "driver_process.h"

// How to start fixture_game.exe; the client area's size and its position on the screen.
struct FixtureGameOptions {
  int clientWidth = 640;
  int clientHeight = 480;
  int clientLeft = 100;
  int clientTop = 100;
  std::wstring title = L"Fixture game";
  bool clipCursor = false;
  int childAfterMs = 0;          // shows a child window that long after its own window; 0: none
  std::wstring executable{};     // a copy of fixture_game.exe elsewhere; empty: the one built
  bool refuseMoves = false;      // vetoes the moves others make
  int slowMovesMs = 0;           // keeps others waiting that long when they move it
  bool vanishWhenMoved = false;  // destroys its window once someone else moved it
  // Shows a second window, 320x240 at 1500,700, while the first move someone else makes of
  // its window keeps the mover waiting.
  bool secondWindowWhenMoved = false;
};

struct FixtureGame {
  StartedProcess process;
  HWND window = nullptr;  // null when the window did not appear in time
};

// Starts another instance and waits until its window is visible and it waits for input.
FixtureGame startFixtureGame(const FixtureGameOptions& options = {});
// Closes the window as a user would and waits for the process to end; true when it did.
bool stopFixtureGame(const FixtureGame& game);

// The game's second window, once it shows one; null before.
HWND secondWindowOf(const FixtureGame& game);

// Sees the moves that someone else begins to make of the game's windows from its creation on,
// as they begin: with slow moves, the mover is still waiting then.
class ForeignMoveWatch {
 public:
  explicit ForeignMoveWatch(const FixtureGame& game);
  ~ForeignMoveWatch();
  ForeignMoveWatch(const ForeignMoveWatch&) = delete;
  ForeignMoveWatch& operator=(const ForeignMoveWatch&) = delete;
  // True once a move began that this watch had not seen yet.
  bool waitForMove(std::chrono::milliseconds timeout);

 private:
  HANDLE event;
};
