/*
 * Times how fast a scaler answers its shortcut, by pressing it in rounds that each scale the game
 * and undo that again. A run starts its own scaler process, waits until it is idle, notes where
 * the game stands and ends the process whatever happened. The first round that fails stops the
 * run, and the figures gathered until then are kept.
 */
#include "latency_bench.h"

#include <algorithm>
#include <chrono>

#include "driver_wait.h"
#include "driver_windows.h"
#include "scene_processes.h"
#include "shortcut_press.h"

using namespace std::chrono_literals;

namespace {

// One scaling press, timed, and one undoing press; false when the scaler stopped answering.
bool scaleAndUndo(LatencyRun& run, const StartedProcess& scaler, HWND game, const Rect& home) {
  if (!bringToFront(game)) return false;
  const auto scaled = pressShortcutUntil(scaler, MagFunction::setFullscreenTransform);
  if (!scaled) return false;
  // Recorded before the undoing press, so a run that breaks off there has one figure more than it
  // has finished rounds.
  run.microseconds.push_back(static_cast<double>(scaled->call.microseconds - scaled->pressedAt));
  run.repeatedPresses += scaled->attempts - 1;

  const auto undone = pressShortcutUntil(scaler, MagFunction::uninitialize);
  if (!undone) return false;
  run.repeatedPresses += undone->attempts - 1;
  // A moved game goes back before the next round starts from the same place.
  const bool back = waitFor([&] { return clientRectOnScreen(game) == home; }, 3s);
  return back;
}

}  // namespace

LatencyRun measureLatency(const std::wstring& scalerPath, HWND game, int rounds) {
  LatencyRun run;
  const StartedProcess scaler = startScaler(scalerPath);
  if (waitUntilIdle(scaler)) {
    const Rect home = clientRectOnScreen(game);
    int round = 0;
    while (round < rounds && scaleAndUndo(run, scaler, game, home)) ++round;
    // Only rounds that went through are counted, so a break in the third of five leaves 2 and the
    // run incomplete.
    run.complete = round == rounds;
  }
  endProcess(scaler);
  return run;
}

// Takes its own copy to sort. An even count gives the mean of the two middle values: 1, 2, 3, 10
// gives 2.5. No values give 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2;
}
