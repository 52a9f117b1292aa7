#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One call recorded by the magnification stand-in. Its record has one line per call:
//   <microseconds> <process id> MagInitialize
//   <microseconds> <process id> MagUninitialize
//   <microseconds> <process id> MagSetFullscreenTransform <factor> <x offset> <y offset>
// with microseconds of QueryPerformanceCounter, comparable with magnificationClock().
enum class MagFunction { initialize, uninitialize, setFullscreenTransform };

struct MagCall {
  std::int64_t microseconds = 0;
  DWORD processId = 0;
  MagFunction function = MagFunction::initialize;
  float factor = 0;  // the transform's arguments; zero for the other calls
  int offsetX = 0;
  int offsetY = 0;
};

// The calls in the order they were made; none when there is no record yet. A line that does
// not parse fails the current test.
std::vector<MagCall> readMagCalls(const std::wstring& path);

// The last MagSetFullscreenTransform of the record, if any.
std::optional<MagCall> lastTransform(const std::vector<MagCall>& calls);

// Now, on the clock of the record.
std::int64_t magnificationClock();
