#pragma once

#include <windows.h>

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
};

struct FixtureGame {
  StartedProcess process;
  HWND window = nullptr;  // null when the window did not appear in time
};

// Starts another instance and waits until its window is visible and it waits for input.
FixtureGame startFixtureGame(const FixtureGameOptions& options = {});
// Closes the window as a user would and waits for the process to end; true when it did.
bool stopFixtureGame(const FixtureGame& game);
