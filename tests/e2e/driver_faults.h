#pragma once

#include <windows.h>

#include <chrono>
#include <vector>

#include "common/geometry_types.h"
#include "driver_fixture_game.h"
#include "driver_process.h"

// The program left from outside in every way another program, the system or its menu can end
// it, and games that misbehave.

enum class WayOut {
  closeMainWindow,        // WM_CLOSE to the main window, as a later copy posts it
  sendCloseToMainWindow,  // WM_CLOSE sent, as a program that waits for the answer does
  closeBand,              // WM_CLOSE to a background band
  endSession,             // WM_QUERYENDSESSION, then WM_ENDSESSION, as at log-off
  restartManager,         // the same with ENDSESSION_CLOSEAPP, as the Restart Manager closes it
  exitCommand,            // the command the tray menu's Exit posts to the main window
};

// Sends or posts the messages of that way out; false when a window to send them to is missing.
bool leaveProgram(const StartedProcess& pixelfold, WayOut way);

// Makes a thread of the program run into an access violation that nothing handles, as a crash
// would. Wine's crash dialog is turned off for the desktop first, so that the process ends.
bool crashProgram(const StartedProcess& pixelfold);

// The game stops answering for that long (it sleeps in its window procedure), from the moment
// this returns.
void hangGame(const FixtureGame& game, std::chrono::milliseconds period);

// The game moves its own window so that its client area's top-left corner lands there; true
// once it has.
bool moveGameItself(const FixtureGame& game, Point clientTopLeft);
// The same without waiting, and the game hangs for that long right after the move.
void moveGameItselfAndHang(const FixtureGame& game, Point clientTopLeft,
                           std::chrono::milliseconds period);

// Every thread of the process stands still while this lives, as in a program that does not
// answer.
class SuspendedProcess {
 public:
  explicit SuspendedProcess(DWORD processId);
  ~SuspendedProcess();
  SuspendedProcess(const SuspendedProcess&) = delete;
  SuspendedProcess& operator=(const SuspendedProcess&) = delete;
  bool suspended() const { return !threads.empty(); }

 private:
  std::vector<HANDLE> threads;
};

// Waits until the game answers messages again; false when the time is up first.
bool waitUntilAnswering(const FixtureGame& game, std::chrono::milliseconds timeout);
