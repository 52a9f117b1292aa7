/*
 * Starts the fixture game with a command line made from the options, finds its windows by process
 * id and class, and closes it again. A started game is handed on by value as process and window,
 * and the other functions work on that. ForeignMoveWatch listens to a named event that belongs to
 * one game process.
 */
#include "driver_fixture_game.h"

#include <chrono>
#include <vector>

#include "driver_wait.h"
#include "driver_windows.h"
#include "fixture_events.h"

using namespace std::chrono_literals;

namespace {

// The defaults give --client 640x480 --at 100,100 --title "Fixture game"; switches that are off
// and times of 0 add nothing. The title is put between quotes as it is, so it must not contain
// any.
std::wstring fixtureArguments(const FixtureGameOptions& options) {
  std::wstring arguments =
      L"--client " + std::to_wstring(options.clientWidth) + L"x" +
      std::to_wstring(options.clientHeight) + L" --at " + std::to_wstring(options.clientLeft) +
      L"," + std::to_wstring(options.clientTop) + L" --title \"" + options.title + L"\"";
  if (options.clipCursor) arguments += L" --clip";
  if (options.childAfterMs > 0) {
    arguments += L" --child-after " + std::to_wstring(options.childAfterMs);
  }
  if (options.refuseMoves) arguments += L" --refuse-moves";
  if (options.slowMovesMs > 0) {
    arguments += L" --slow-moves " + std::to_wstring(options.slowMovesMs);
  }
  if (options.vanishWhenMoved) arguments += L" --vanish-when-moved";
  if (options.secondWindowWhenMoved) arguments += L" --second-window-when-moved";
  return arguments;
}

}  // namespace

FixtureGame startFixtureGame(const FixtureGameOptions& options) {
  FixtureGame game;
  const std::wstring path = options.executable.empty() ? fixtureGamePath() : options.executable;
  game.process = startProcess(path, fixtureArguments(options), {});
  // A failed start is returned at once, with a null window, instead of waiting the 10 seconds.
  if (game.process.handle == nullptr) return game;
  waitFor(
      [&] {
        const std::vector<HWND> windows = topLevelWindows(game.process.id, L"FixtureGameWindow");
        // The window is taken only once it is visible; until then it stays null and the wait goes
        // on.
        if (!windows.empty() && IsWindowVisible(windows.front())) game.window = windows.front();
        return game.window != nullptr;
      },
      10s);
  // Painted, and the show event (posted after ShowWindow) announced.
  if (game.window != nullptr) WaitForInputIdle(game.process.handle, 5000);
  return game;
}

bool stopFixtureGame(const FixtureGame& game) {
  PostMessageW(game.window, WM_CLOSE, 0, 0);
  return waitForExit(game.process, 10s).has_value();
}

HWND secondWindowOf(const FixtureGame& game) {
  const std::vector<HWND> windows = topLevelWindows(game.process.id, L"FixtureGameSecondWindow");
  return windows.empty() ? nullptr : windows.front();
}

// Moves made before the watch began are forgotten.
ForeignMoveWatch::ForeignMoveWatch(const FixtureGame& game)
    : event(OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE,
                       foreignMoveEventName(game.process.id).c_str())) {
  if (event) ResetEvent(event);
}

ForeignMoveWatch::~ForeignMoveWatch() {
  if (event) CloseHandle(event);
}

bool ForeignMoveWatch::waitForMove(std::chrono::milliseconds timeout) {
  // The event is opened, not created, so it must exist when the watch is made; without it the
  // answer is false at once, not after the timeout.
  return event && WaitForSingleObject(event, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}
