/*
 * Measures what the scalers cost at rest: processor time of pixelfold and a bare window over the
 * same wait, before and during scaling, and resident memory while scaled. Pixelfold is ended
 * before the baseline scaler starts, so the two never compete for the shortcut or the game. A step
 * that fails leaves its figures empty and the rest still runs.
 */
#include "resource_bench.h"

#include <string>
#include <thread>

#include "driver_wait.h"
#include "driver_windows.h"
#include "scene_processes.h"
#include "shortcut_press.h"

using namespace std::chrono_literals;

namespace {

// Wine maps libraries and surfaces lazily; readings are taken once that has come to rest.
constexpr auto settle = 1s;

// An empty reading on either side makes the difference empty, so a process that was not found
// never counts as 0 ms.
std::optional<long long> difference(std::optional<long long> before,
                                    std::optional<long long> after) {
  if (!before || !after) return std::nullopt;
  return *after - *before;
}

// The counters are totals since process start, so each is read before and after the wait: 120 ms
// and then 150 ms means 30 ms used. Both programs are read in the same order each time, which
// keeps their spells about equally long.
IdleCpu cpuOverIdleSpell(const LinuxProbe& probe) {
  const auto pixelfoldBefore = cpuMilliseconds(probe, "pixelfold.exe");
  const auto bareBefore = cpuMilliseconds(probe, "bare_window.exe");
  std::this_thread::sleep_for(idleSpell);
  return {difference(pixelfoldBefore, cpuMilliseconds(probe, "pixelfold.exe")),
          difference(bareBefore, cpuMilliseconds(probe, "bare_window.exe"))};
}

StartedProcess startSettledScaler(const std::wstring& path) {
  StartedProcess scaler = startScaler(path);
  waitUntilIdle(scaler);
  std::this_thread::sleep_for(settle);
  return scaler;
}

// Scales the game and waits until the bands are shown; false when that does not happen.
bool scaleGame(const StartedProcess& scaler, HWND game, const wchar_t* bandClass) {
  if (!bringToFront(game) || !pressShortcutUntil(scaler, MagFunction::setFullscreenTransform)) {
    return false;
  }
  // Exactly four visible windows of the band class count as scaled. The class name differs between
  // the scalers, so the caller passes it.
  const bool shown = waitFor([&] { return shownWindowCount(scaler.id, bandClass) == 4; }, 5s);
  std::this_thread::sleep_for(settle);
  return shown;
}

// Also called after a failed scaling; the result of the press is ignored because the process is
// ended either way.
void undoAndEnd(const StartedProcess& scaler) {
  pressShortcutUntil(scaler, MagFunction::uninitialize);
  endProcess(scaler);
}

std::optional<long long> baselineKilobytes(const LinuxProbe& probe, HWND game) {
  const StartedProcess baseline = startSettledScaler(binDirectory() + L"\\baseline_scaler.exe");
  std::optional<long long> kilobytes;
  if (scaleGame(baseline, game, L"BaselineBand")) {
    kilobytes = residentKilobytes(probe, "baseline_scaler.exe");
  }
  undoAndEnd(baseline);
  return kilobytes;
}

}  // namespace

ResourceFigures measureResources(const LinuxProbe& probe, HWND game) {
  ResourceFigures figures;
  const StartedProcess bare = startProcess(binDirectory() + L"\\bare_window.exe", L"", {});
  waitUntilIdle(bare);
  const StartedProcess pixelfold = startSettledScaler(pixelfoldPath());
  bringToFront(game);
  // Must come before scaleGame, while the game is in front but still unscaled.
  figures.notScaled = cpuOverIdleSpell(probe);
  if (scaleGame(pixelfold, game, L"PixelfoldBgWindow")) {
    figures.pixelfoldKilobytes = residentKilobytes(probe, "pixelfold.exe");
    figures.scaled = cpuOverIdleSpell(probe);
  }
  undoAndEnd(pixelfold);
  endProcess(bare);
  figures.baselineKilobytes = baselineKilobytes(probe, game);
  return figures;
}
