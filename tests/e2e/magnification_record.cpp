#include "magnification_record.h"

#include <sstream>

#include "record_lines.h"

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

MagRecord readMagRecord(const std::wstring& path) {
  MagRecord record;
  for (const std::string& line : completeLines(path)) {
    if (const std::optional<MagCall> call = parseMagCall(line)) {
      record.calls.push_back(*call);
    } else {
      record.unreadableLines.push_back(line);
    }
  }
  return record;
}

std::optional<MagCall> lastTransform(const std::vector<MagCall>& calls) {
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    if (call->function == MagFunction::setFullscreenTransform) return *call;
  }
  return std::nullopt;
}

std::optional<MagCall> firstCallSince(const std::vector<MagCall>& calls, MagFunction function,
                                      std::int64_t since) {
  for (const MagCall& call : calls) {
    if (call.function == function && call.microseconds >= since) return call;
  }
  return std::nullopt;
}
