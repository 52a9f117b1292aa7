#include "soak_steps.h"

#include <array>
#include <chrono>
#include <thread>

#include "driver_faults.h"
#include "driver_session.h"
#include "driver_shortcuts.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

// Past the 5 seconds of the delayed scaling, with room for a loaded machine.
constexpr auto delayedScalingWaited = 6s;
// Long enough for the window manager to settle on the window it activates after a close.
constexpr auto activationSettled = 500ms;

int between(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

template <typename Item>
Item& pick(Random& random, std::vector<Item>& items) {
  return items[static_cast<size_t>(between(random, 0, static_cast<int>(items.size()) - 1))];
}

// Fully on the screen, clear of the taskbar, with room for the title bar.
Point randomClientPlace(Random& random, Size client) {
  return {between(random, 10, 1910 - client.width), between(random, 40, 1050 - client.height)};
}

std::string gameName(const SoakWorld& world, HWND window) {
  for (size_t i = 0; i < world.games.size(); ++i) {
    if (world.games[i].fixture.window == window) return "game " + std::to_string(i);
  }
  return window == world.helper->handle() ? "the helper window" : "another window";
}

// Asked again while it is not there: Wine can hand the front back to the window X last
// focused.
bool bringToFront(SoakWorld& world, HWND window) {
  world.front = window;
  return waitFor(
      [&] {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return false;
      },
      2s, 200ms);
}

std::string violation(const std::string& what) { return std::string(" ") + violationMark + what; }

const char brokenChord[] = "Wine broke the chord at every press";

std::string scaleHotkey(SoakWorld& world) {
  SoakGame* front = gameInFront(world);
  if (!front) return {};
  const bool ends = targetInFront(world);
  if (!pressScaleHotkey(world.pixelfold)) return violation(brokenChord);
  world.target = ends ? nullptr : front->fixture.window;
  return "Alt+F11 over " + gameName(world, front->fixture.window) +
         (ends ? " (ends the scaling)" : " (scales it)");
}

// Armed and either pressed again or waited out, maybe after switching to the other game, which
// is then the one in front when the time is up.
std::string delayedHotkey(SoakWorld& world, Random& random) {
  SoakGame* front = gameInFront(world);
  if (!front) return {};
  if (targetInFront(world)) {
    if (!pressDelayedScalingHotkey(world.pixelfold)) return violation(brokenChord);
    world.target = nullptr;
    return "Ctrl+Alt+F11 over the scaled " + gameName(world, front->fixture.window) + " (ends it)";
  }
  if (!pressDelayedScalingHotkey(world.pixelfold)) return violation(brokenChord);
  if (between(random, 0, 2) == 0) {
    if (!pressDelayedScalingHotkey(world.pixelfold)) return violation(brokenChord);
    return "Ctrl+Alt+F11 twice over " + gameName(world, front->fixture.window) + " (cancelled)";
  }
  std::string text = "Ctrl+Alt+F11 over " + gameName(world, front->fixture.window);
  if (world.games.size() > 1 && between(random, 0, 1) == 0) {
    front = front == &world.games[0] ? &world.games[1] : &world.games[0];
    if (!bringToFront(world, front->fixture.window))
      return text + violation("the other game stays behind");
    text += ", then the other game to the front";
  }
  std::this_thread::sleep_for(delayedScalingWaited);
  world.target = front->fixture.window;
  return text + ", waited out (scales " + gameName(world, front->fixture.window) + ")";
}

std::string switchForeground(SoakWorld& world, Random& random) {
  std::vector<HWND> candidates;
  for (const SoakGame& game : world.games) candidates.push_back(game.fixture.window);
  candidates.push_back(world.helper->handle());
  std::erase(candidates, world.front);
  if (candidates.empty()) return {};
  const HWND chosen = pick(random, candidates);
  const std::string text = gameName(world, chosen) + " to the front";
  if (!bringToFront(world, chosen)) return text + violation("it did not come to the front");
  return text;
}

// A move of the target while it is not scaled scales it again, and brings it to the front.
std::string gameMovesItself(SoakWorld& world, Random& random) {
  if (world.games.empty()) return {};
  SoakGame& game = pick(random, world.games);
  const Point place = randomClientPlace(random, game.client);
  const std::string text =
      gameName(world, game.fixture.window) + " moves itself to " + testing::PrintToString(place);
  if (!moveGameItself(game.fixture, place)) return text + violation("the game did not answer");
  game.userClient = place;
  if (game.fixture.window == world.target) {
    world.front = world.target;
    if (!waitFor([&] { return GetForegroundWindow() == world.target; }, 2s)) {
      return text + violation("the target moved while suspended was not scaled again");
    }
  }
  return text;
}

// Not the target: Wine gives the current rectangle of another process's minimised window as its
// normal placement, so the program would take it for moved there (the end-to-end suite skips
// that case for the same reason).
std::string minimiseAndRestore(SoakWorld& world) {
  SoakGame* front = gameInFront(world);
  if (!front || front->fixture.window == world.target) return {};
  const HWND window = front->fixture.window;
  const std::string text = gameName(world, window) + " minimised and restored";
  ShowWindow(window, SW_MINIMIZE);
  if (!waitFor([&] { return IsIconic(window) != FALSE; }, 2s))
    return text + violation("not minimised");
  ShowWindow(window, SW_RESTORE);
  if (!waitFor([&] { return IsIconic(window) == FALSE; }, 2s))
    return text + violation("not restored");
  if (!bringToFront(world, window)) return text + violation("it did not come to the front");
  return text;
}

std::string secondGame(SoakWorld& world, Random& random) {
  if (world.games.size() >= 2) return {};
  if (!startSoakGame(world, random)) return "a second game" + violation("it did not start");
  return "a second game starts, " + gameName(world, world.games.back().fixture.window);
}

std::string closeGame(SoakWorld& world, Random& random) {
  if (world.games.empty()) return {};
  const size_t index =
      static_cast<size_t>(between(random, 0, static_cast<int>(world.games.size()) - 1));
  const HWND window = world.games[index].fixture.window;
  std::string text = gameName(world, window) + " closed";
  const bool stopped = stopFixtureGame(world.games[index].fixture);
  world.games.erase(world.games.begin() + static_cast<std::ptrdiff_t>(index));
  if (window == world.target) world.target = nullptr;
  // Whatever the window manager activates next settles first.
  std::this_thread::sleep_for(activationSettled);
  world.front = GetForegroundWindow();
  return stopped ? text : text + violation("it did not end");
}

// The game in front hangs: scaled, Alt+F11 ends the scaling at once and the game is moved back
// once it answers; not scaled, Alt+F11 is refused.
std::string hangGame(SoakWorld& world) {
  SoakGame* front = gameInFront(world);
  if (!front) return {};
  const bool scaled = targetInFront(world);
  std::string text = gameName(world, front->fixture.window) + " hangs, Alt+F11 " +
                     (scaled ? "ends the scaling" : "is refused");
  hangGame(front->fixture, 3s);
  if (!pressScaleHotkey(world.pixelfold)) return violation(brokenChord);
  if (scaled) {
    world.target = nullptr;
    const testing::AssertionResult back =
        eventually(desktopIsBack, world.pixelfold, nullptr, Point{});
    if (!back) text += violation(std::string("desktop not back at once: ") + back.message());
  }
  if (!waitUntilAnswering(front->fixture, 10s)) text += violation("the game did not wake up");
  return text;
}

// Left in one of the ways the program can be left, now and then while a scaling that Alt+F11
// has just begun is still being laid out.
std::string leaveAndRestart(SoakWorld& world, Random& random) {
  constexpr std::array<std::pair<WayOut, const char*>, 6> ways = {{
      {WayOut::closeMainWindow, "WM_CLOSE posted to the main window"},
      {WayOut::sendCloseToMainWindow, "WM_CLOSE sent to the main window"},
      {WayOut::closeBand, "WM_CLOSE to a band"},
      {WayOut::endSession, "the session ends"},
      {WayOut::restartManager, "the Restart Manager closes it"},
      {WayOut::exitCommand, "Exit chosen"},
  }};
  const auto& [way, name] =
      ways[static_cast<size_t>(between(random, 0, static_cast<int>(ways.size()) - 1))];
  std::string text = std::string("program left: ") + name;
  if (SoakGame* front = gameInFront(world); front && between(random, 0, 1) == 0) {
    // Now and then at once when the program begins to move the game, else at a random moment
    // after the press, while the scaling may still be laid out.
    ForeignMoveWatch moves(front->fixture);
    const std::string game = gameName(world, front->fixture.window);
    if (!pressScaleHotkey(world.pixelfold)) return text + violation(brokenChord);
    if (between(random, 0, 2) == 0 && moves.waitForMove(2s)) {
      text += ", as the program moves " + game;
    } else {
      const int afterMs = between(random, 0, 400);
      std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
      text += ", " + std::to_string(afterMs) + " ms after Alt+F11 over " + game;
    }
  }
  if (!leaveProgram(world.pixelfold, way)) return text + violation("no window to send it to");
  if (waitForExit(world.pixelfold, 10s) != 0u) text += violation("it did not end with 0");
  world.target = nullptr;
  const std::string left = violationOf(world);
  if (!left.empty()) text += violation(left);
  if (!startSoakProgram(world)) return text + violation("it did not start again");
  return text + ", started again";
}

}  // namespace

StepKind randomStepKind(Random& random) {
  // Weights: the common things often, the slow and the drastic ones now and then.
  constexpr std::array<std::pair<StepKind, int>, 9> weights = {{
      {StepKind::scaleHotkey, 24},
      {StepKind::delayedHotkey, 5},
      {StepKind::switchForeground, 22},
      {StepKind::gameMovesItself, 14},
      {StepKind::minimiseAndRestore, 6},
      {StepKind::secondGame, 8},
      {StepKind::closeGame, 6},
      {StepKind::hangGame, 5},
      {StepKind::leaveProgram, 3},
  }};
  int total = 0;
  for (const auto& weight : weights) total += weight.second;
  int draw = between(random, 0, total - 1);
  for (const auto& [kind, weight] : weights) {
    if (draw < weight) return kind;
    draw -= weight;
  }
  return StepKind::scaleHotkey;
}

std::string takeStep(StepKind kind, SoakWorld& world, Random& random) {
  switch (kind) {
    case StepKind::scaleHotkey:
      return scaleHotkey(world);
    case StepKind::delayedHotkey:
      return delayedHotkey(world, random);
    case StepKind::switchForeground:
      return switchForeground(world, random);
    case StepKind::gameMovesItself:
      return gameMovesItself(world, random);
    case StepKind::minimiseAndRestore:
      return minimiseAndRestore(world);
    case StepKind::secondGame:
      return secondGame(world, random);
    case StepKind::closeGame:
      return closeGame(world, random);
    case StepKind::hangGame:
      return hangGame(world);
    case StepKind::leaveProgram:
      return leaveAndRestart(world, random);
  }
  return {};
}

// Some games keep the program waiting when it moves them, so that steps land while a layout
// is still under way.
bool startSoakGame(SoakWorld& world, Random& random) {
  const Size client = between(random, 0, 1) == 0 ? Size{640, 480} : Size{320, 240};
  const Point place = randomClientPlace(random, client);
  constexpr std::array<int, 4> slowMoves = {0, 0, 250, 500};
  const int slowMovesMs =
      slowMoves[static_cast<size_t>(between(random, 0, static_cast<int>(slowMoves.size()) - 1))];
  SoakGame game;
  game.fixture = startFixtureGame({.clientWidth = client.width,
                                   .clientHeight = client.height,
                                   .clientLeft = place.x,
                                   .clientTop = place.y,
                                   .title = L"Soak game",
                                   .slowMovesMs = slowMovesMs});
  if (game.fixture.window == nullptr) return false;
  game.client = client;
  game.userClient = place;
  const Rect frame = windowRect(game.fixture.window);
  game.frameOffset = {frame.left - place.x, frame.top - place.y};
  world.games.push_back(std::move(game));
  return bringToFront(world, world.games.back().fixture.window);
}

bool startSoakProgram(SoakWorld& world) {
  world.pixelfold = startPixelfoldPastFirstRun(L"");
  return waitUntilIdle(world.pixelfold);
}
