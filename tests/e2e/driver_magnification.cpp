#include "driver_magnification.h"

#include <gtest/gtest.h>

#include <utility>

#include "qpc_microseconds.h"

std::vector<MagCall> readMagCalls(const std::wstring& path) {
  MagRecord record = readMagRecord(path);
  for (const std::string& line : record.unreadableLines) {
    ADD_FAILURE() << "Unreadable magnification record line: " << line;
  }
  return std::move(record.calls);
}

std::int64_t magnificationClock() { return qpcMicroseconds(); }
