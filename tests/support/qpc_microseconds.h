#pragma once

#include <windows.h>

#include <cstdint>

// QueryPerformanceCounter in microseconds. The counter is system-wide, so times taken by the
// magnification stand-in in the program's process compare with times taken by a test.
inline std::int64_t qpcMicroseconds() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  // Split the conversion so that the multiplication cannot overflow.
  const std::int64_t seconds = counter.QuadPart / frequency.QuadPart;
  const std::int64_t rest = counter.QuadPart % frequency.QuadPart;
  return seconds * 1000000 + rest * 1000000 / frequency.QuadPart;
}
