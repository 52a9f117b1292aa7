#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The magnification stand-in's record of calls, one line per call:
//   <microseconds> <process id> <function> [<factor> <x offset> <y offset>]
// Microseconds are QueryPerformanceCounter's (see qpc_microseconds.h), so they compare with
// times taken in this process.
struct RecordedCall {
  std::int64_t microseconds = 0;
  DWORD processId = 0;
  std::string function;
  float factor = 0;  // the transform's arguments; zero for the other calls
  int offsetX = 0;
  int offsetY = 0;
};

// Complete lines only; a line still being written is left for the next read.
std::vector<RecordedCall> readRecord(const std::wstring& path);

// The first call of that function recorded at or after the time, if any.
std::optional<RecordedCall> firstCallSince(const std::vector<RecordedCall>& calls,
                                           const std::string& function, std::int64_t since);
