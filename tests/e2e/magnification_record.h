#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The magnification stand-in's record, one line per call:
//   <microseconds> <process id> MagInitialize
//   <microseconds> <process id> MagUninitialize
//   <microseconds> <process id> MagSetFullscreenTransform <factor> <x offset> <y offset>
// with microseconds of QueryPerformanceCounter (qpc_microseconds.h), system-wide. Read by the
// end-to-end tests and by the demo and benchmark programs, so it needs no test framework.
enum class MagFunction { initialize, uninitialize, setFullscreenTransform };

struct MagCall {
  std::int64_t microseconds = 0;
  DWORD processId = 0;
  MagFunction function = MagFunction::initialize;
  float factor = 0;  // the transform's arguments; zero for the other calls
  int offsetX = 0;
  int offsetY = 0;
};

struct MagRecord {
  std::vector<MagCall> calls;  // in the order they were made
  std::vector<std::string> unreadableLines;
};

// Complete lines only: a line without its line feed is still being written. No file yet
// gives an empty record.
MagRecord readMagRecord(const std::wstring& path);

// The complete lines of a record file written line by line, as the stand-in writes its
// records; none when there is no file yet.
std::vector<std::string> completeLines(const std::wstring& path);

// The last MagSetFullscreenTransform of the calls, if any.
std::optional<MagCall> lastTransform(const std::vector<MagCall>& calls);

// The first call of that function made at or after the time, if any.
std::optional<MagCall> firstCallSince(const std::vector<MagCall>& calls, MagFunction function,
                                      std::int64_t since);
