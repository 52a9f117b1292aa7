#include "show_event_bench.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "driver_wait.h"
#include "scene_processes.h"

using namespace std::chrono_literals;

namespace {

constexpr int listLength = 100;
// Enough for the CPU times to be many clock ticks of 10 ms.
constexpr int burst = 10000;

// Paths as long and as mixed in case as a user's games, every other one with scaling options
// of its own; none names this program.
std::string gameList() {
  std::string text;
  for (int i = 1; i <= listLength; ++i) {
    const std::string number = std::to_string(i);
    text += "C:\\Program Files (x86)\\Games\\Game " + number + "\\Bin\\Game" + number + ".exe";
    if (i % 2 == 0) text += " | -ratio " + std::to_string(i % 4 + 2) + " -crop 320x200 -align left";
    text += "\r\n";
  }
  return text;
}

std::optional<double> microsecondsPerEvent(std::optional<long long> before,
                                           std::optional<long long> after) {
  // No time at all means the events never reached the program.
  if (!before || !after || *after <= *before) return std::nullopt;
  return static_cast<double>(*after - *before) * 1000 / burst;
}

}  // namespace

ShowEventCost measureShowEventCost(const LinuxProbe& probe) {
  ShowEventCost cost;
  const StartedProcess pixelfold = startScaler(pixelfoldPath(), {}, gameList());
  const StartedProcess baseline =
      startProcess(binDirectory() + L"\\show_hook_baseline.exe", L"", {});
  const HWND counter = waitForWindow(baseline, L"ShowHookBaseline", false, 5s);
  const HWND shown = CreateWindowExW(0, L"STATIC", L"Not listed", WS_POPUP, 0, 0, 1, 1, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  if (waitUntilIdle(pixelfold) && counter != nullptr && shown != nullptr) {
    const auto pixelfoldBefore = cpuMilliseconds(probe, "pixelfold.exe");
    const auto baselineBefore = cpuMilliseconds(probe, "show_hook_baseline.exe");
    // From a thread of its own: from a thread that had read its message queue before (the
    // keystroke figure's), Wine's NotifyWinEvent reached no hook at all.
    std::thread([shown] {
      for (int i = 0; i < burst; ++i) {
        NotifyWinEvent(EVENT_OBJECT_SHOW, shown, OBJID_WINDOW, CHILDID_SELF);
      }
    }).join();
    // Wine hands the event to each hook before NotifyWinEvent returns; Windows posts it.
    // At least the burst: the yardstick's hook sees every window shown on the desktop.
    LRESULT handled = 0;
    const bool delivered = waitFor(
        [&] { return (handled = SendMessageW(counter, WM_APP, 0, 0)) >= burst; }, 60s);
    // pixelfold.exe cannot be asked; it gets a moment for any events still on their way.
    std::this_thread::sleep_for(1s);
    if (delivered) {
      cost.pixelfoldMicroseconds =
          microsecondsPerEvent(pixelfoldBefore, cpuMilliseconds(probe, "pixelfold.exe"));
      cost.baselineMicroseconds =
          microsecondsPerEvent(baselineBefore, cpuMilliseconds(probe, "show_hook_baseline.exe"));
    } else {
      std::fprintf(stderr, "benchmark: %lld of the %d show events reached the yardstick\n",
                   static_cast<long long>(handled), burst);
    }
  } else {
    std::fprintf(stderr, "benchmark: the show-event scene could not be set up\n");
  }
  if (shown != nullptr) DestroyWindow(shown);
  endProcess(baseline);
  endProcess(pixelfold);
  return cost;
}
