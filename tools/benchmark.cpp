// The benchmark: figures of pixelfold.exe, each against a yardstick program measured in the
// same run, since absolute times and sizes on a shared machine say little. Run by
// scripts/bench.sh, which answers the Linux-side readings (see linux_probe.h).
//   benchmark.exe PROBE_FOLDER
// Exit code 0 when every figure was measured, whether or not it meets its target.

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench_table.h"
#include "driver_fixture_game.h"
#include "keystroke_bench.h"
#include "latency_bench.h"
#include "resource_bench.h"
#include "scene_processes.h"
#include "show_event_bench.h"
#include "startup_bench.h"

namespace {

struct Placement {
  const char* name;
  int clientLeft;
  int clientTop;
};

// A 640x480 game is enlarged twice; at 100,100 the enlarged picture would leave the screen.
constexpr Placement stays = {"stays", 600, 300};
constexpr Placement moves = {"moves", 100, 100};

// Blocks of scaler runs take turns, so that a slow spell of the machine hits both.
constexpr int blocks = 2;
constexpr int roundsPerBlock = 10;

constexpr double latencyTarget = 1.2;
constexpr long long memoryTargetKilobytes = 2048;
constexpr double showEventTarget = 2;
constexpr double keystrokeTarget = 1.05;
constexpr double startupTarget = 1.3;

constexpr int startupRounds = 15;
constexpr int keystrokeBlocks = 10;
constexpr int keystrokesPerBlock = 30;

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

TableRow unmeasuredRow(const std::string& figure, const std::string& target) {
  return {figure, "n/a", "n/a", "n/a", target, false};
}

// Medians in milliseconds and their ratio against the target, if the figure has one;
// unmeasured when a run was cut short or the yardstick took no time.
TableRow medianRatioRow(const std::string& figure, const std::vector<double>& ours,
                        const std::vector<double>& theirs, bool complete,
                        std::optional<double> target, const char* valuePattern) {
  TableRow row = unmeasuredRow(figure, target ? "<= " + format("%g", *target) : "none");
  const double oursMs = median(ours) / 1000;
  const double theirsMs = median(theirs) / 1000;
  row.pixelfold = format(valuePattern, oursMs);
  row.baseline = format(valuePattern, theirsMs);
  if (complete && theirsMs > 0) {
    row.comparison = format("%.2f", oursMs / theirsMs);
    row.met = target ? std::optional<bool>(oursMs / theirsMs <= *target) : std::nullopt;
  }
  return row;
}

FixtureGame startGame(const Placement& placement) {
  return startFixtureGame({640, 480, placement.clientLeft, placement.clientTop, L"Benchmark game"});
}

void append(LatencyRun& total, const LatencyRun& block) {
  total.microseconds.insert(total.microseconds.end(), block.microseconds.begin(),
                            block.microseconds.end());
  total.repeatedPresses += block.repeatedPresses;
  total.complete = total.complete && block.complete;
}

TableRow latencyRow(const Placement& placement) {
  std::fprintf(stderr, "benchmark: latency, game %s\n", placement.name);
  const FixtureGame game = startGame(placement);
  LatencyRun pixelfold{{}, 0, game.window != nullptr};
  LatencyRun baseline{{}, 0, game.window != nullptr};
  for (int block = 0; block < blocks && game.window != nullptr; ++block) {
    append(pixelfold, measureLatency(pixelfoldPath(), game.window, roundsPerBlock));
    append(baseline,
           measureLatency(binDirectory() + L"\\baseline_scaler.exe", game.window, roundsPerBlock));
  }
  stopFixtureGame(game);
  std::fprintf(stderr,
               "benchmark: %zu presses timed for pixelfold, %zu for the baseline, %d sent again\n",
               pixelfold.microseconds.size(), baseline.microseconds.size(),
               pixelfold.repeatedPresses + baseline.repeatedPresses);
  return medianRatioRow("latency, game " + std::string(placement.name) + " (median ms)",
                        pixelfold.microseconds, baseline.microseconds,
                        pixelfold.complete && baseline.complete, latencyTarget, "%.2f");
}

std::vector<TableRow> keystrokeRows() {
  std::fprintf(stderr, "benchmark: keystrokes\n");
  const KeystrokeTimes times = measureKeystrokes(keystrokeBlocks, keystrokesPerBlock);
  TableRow idle = medianRatioRow("keystroke, running idle (median ms)", times.idle, times.alone,
                                 times.complete, keystrokeTarget, "%.3f");
  idle.baseline += " (not running)";
  // Shows what the measurement sees of a hook; no target of its own.
  TableRow hooked = medianRatioRow("keystroke, with its hook, for comparison (median ms)",
                                   times.hooked, times.alone, times.complete, std::nullopt, "%.3f");
  hooked.baseline += " (not running)";
  return {idle, hooked};
}

TableRow startupRow() {
  std::fprintf(stderr, "benchmark: start-up\n");
  const StartupTimes times = measureStartup(startupRounds);
  TableRow row = medianRatioRow("start-up to idle with its tray icon (median ms)", times.pixelfold,
                                times.bare, times.complete, startupTarget, "%.1f");
  row.baseline += " (bare)";
  return row;
}

TableRow memoryRow(const ResourceFigures& figures) {
  TableRow row = unmeasuredRow("resident memory while scaled (MB)", "<= +2 MB");
  if (!figures.pixelfoldKilobytes || !figures.baselineKilobytes) return row;
  const long long extra = *figures.pixelfoldKilobytes - *figures.baselineKilobytes;
  row.pixelfold = format("%.1f", *figures.pixelfoldKilobytes / 1024.0);
  row.baseline = format("%.1f", *figures.baselineKilobytes / 1024.0);
  row.comparison = format("%+.1f MB", extra / 1024.0);
  row.met = extra <= memoryTargetKilobytes;
  return row;
}

TableRow idleRow(const char* state, const IdleCpu& cpu) {
  TableRow row =
      unmeasuredRow(std::string("CPU time over 30 s idle, ") + state + " (ms)", "<= bare window");
  if (!cpu.pixelfold || !cpu.bare) return row;
  row.pixelfold = std::to_string(*cpu.pixelfold);
  row.baseline = std::to_string(*cpu.bare) + " (bare)";
  row.comparison = format("%+.0f ms", static_cast<double>(*cpu.pixelfold - *cpu.bare));
  row.met = *cpu.pixelfold <= *cpu.bare;
  return row;
}

TableRow showEventRow(const ShowEventCost& cost) {
  TableRow row =
      unmeasuredRow("show event not listed, 100 entries, 50 with options (CPU us)", "<= 2");
  if (!cost.pixelfoldMicroseconds || !cost.baselineMicroseconds) return row;
  const double ratio = *cost.pixelfoldMicroseconds / *cost.baselineMicroseconds;
  row.pixelfold = format("%.1f", *cost.pixelfoldMicroseconds);
  row.baseline = format("%.1f", *cost.baselineMicroseconds) + " (path query)";
  row.comparison = format("%.2f", ratio);
  row.met = ratio <= showEventTarget;
  return row;
}

bool measured(const TableRow& row) { return row.comparison != "n/a"; }

}  // namespace

int main() {
  // Window rectangles in physical pixels, as the scalers measure them.
  SetProcessDPIAware();
  const std::optional<std::wstring> folder = folderArgument();
  if (!folder) {
    std::fprintf(stderr, "usage: benchmark.exe PROBE_FOLDER\n");
    return 2;
  }
  // Start-ups and keystrokes first, before the other figures' ended programs leave their
  // icons in the notification area.
  std::vector<TableRow> rows = {startupRow()};
  for (const TableRow& row : keystrokeRows()) rows.push_back(row);
  rows.push_back(latencyRow(stays));
  rows.push_back(latencyRow(moves));

  std::fprintf(stderr, "benchmark: memory and idle CPU\n");
  const FixtureGame game = startGame(stays);
  const ResourceFigures figures = measureResources(LinuxProbe{*folder}, game.window);
  stopFixtureGame(game);
  rows.push_back(memoryRow(figures));
  rows.push_back(idleRow("not scaled", figures.notScaled));
  rows.push_back(idleRow("scaled", figures.scaled));

  std::fprintf(stderr, "benchmark: show events\n");
  rows.push_back(showEventRow(measureShowEventCost(LinuxProbe{*folder})));

  printTable(rows);
  for (const TableRow& row : rows) {
    if (!measured(row)) return 1;
  }
  return 0;
}
