#include "driver_magnification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "qpc_microseconds.h"

namespace {

std::optional<MagCall> parseMagCall(const std::string& line) {
  std::istringstream in(line);
  MagCall call;
  std::string name;
  unsigned long processId = 0;
  if (!(in >> call.microseconds >> processId >> name)) return std::nullopt;
  call.processId = static_cast<DWORD>(processId);
  if (name == "MagInitialize") {
    call.function = MagFunction::initialize;
  } else if (name == "MagUninitialize") {
    call.function = MagFunction::uninitialize;
  } else if (name == "MagSetFullscreenTransform") {
    call.function = MagFunction::setFullscreenTransform;
    if (!(in >> call.factor >> call.offsetX >> call.offsetY)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  std::string rest;
  if (in >> rest) return std::nullopt;
  return call;
}

}  // namespace

std::vector<MagCall> readMagCalls(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  std::vector<MagCall> calls;
  // A line without its line feed is still being written.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = text.substr(start, end - start);
    const std::optional<MagCall> call = parseMagCall(line);
    if (call) {
      calls.push_back(*call);
    } else {
      ADD_FAILURE() << "Unreadable magnification record line: " << line;
    }
  }
  return calls;
}

std::optional<MagCall> lastTransform(const std::vector<MagCall>& calls) {
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    if (call->function == MagFunction::setFullscreenTransform) return *call;
  }
  return std::nullopt;
}

std::int64_t magnificationClock() { return qpcMicroseconds(); }
