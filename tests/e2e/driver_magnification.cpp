#include "driver_magnification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "qpc_microseconds.h"

std::vector<MagCall> readMagCalls(const std::wstring& path) {
  MagRecord record = readMagRecord(path);
  for (const std::string& line : record.unreadableLines) {
    ADD_FAILURE() << "Unreadable magnification record line: " << line;
  }
  return std::move(record.calls);
}

size_t countOf(const std::vector<MagCall>& calls, MagFunction function) {
  return static_cast<size_t>(std::count_if(
      calls.begin(), calls.end(), [&](const MagCall& call) { return call.function == function; }));
}

std::int64_t magnificationClock() { return qpcMicroseconds(); }
