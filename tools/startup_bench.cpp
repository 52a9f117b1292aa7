#include "startup_bench.h"

#include <windows.h>

#include <optional>
#include <string>

#include "qpc_microseconds.h"
#include "scene_processes.h"

namespace {

using EndCall = void (*)(const StartedProcess&);

// The folder is made before the clock starts: only the program's own start is timed.
std::optional<double> timedStart(const std::wstring& path, EndCall end) {
  const std::wstring folder = scalerFolder();
  const std::int64_t started = qpcMicroseconds();
  const StartedProcess process = startProcess(path, L"", folder);
  const bool idle = waitUntilIdle(process);
  const std::int64_t ready = qpcMicroseconds();
  end(process);
  if (!idle) return std::nullopt;
  return static_cast<double>(ready - started);
}

}  // namespace

StartupTimes measureStartup(int rounds) {
  const std::wstring bare = binDirectory() + L"\\bare_window.exe";
  // The first start of each reads its files from the disk; the timed ones find them cached.
  timedStart(pixelfoldPath(), closePixelfold);
  timedStart(bare, endProcess);
  StartupTimes times;
  times.complete = true;
  for (int round = 0; round < rounds; ++round) {
    const std::optional<double> ours = timedStart(pixelfoldPath(), closePixelfold);
    const std::optional<double> theirs = timedStart(bare, endProcess);
    if (!ours || !theirs) {
      times.complete = false;
      break;
    }
    times.pixelfold.push_back(*ours);
    times.bare.push_back(*theirs);
  }
  return times;
}
