/*
 * Turns a text log of magnification calls into records: the file is cut into finished lines, each
 * is parsed into a call or kept as unreadable, and the lookups scan the resulting calls.
 */
#include "magnification_record.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Expects microseconds, process id and name, then for a transform the factor and two offsets:
// "1200 44 MagSetFullscreenTransform 2 540 320".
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
  // A leftover word rejects the line, as in "5 7 MagInitialize 2"; a trailing carriage return
  // counts as whitespace and passes.
  std::string rest;
  if (in >> rest) return std::nullopt;
  return call;
}

}  // namespace

std::vector<std::string> completeLines(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  std::vector<std::string> lines;
  // Text after the last newline is left out, as it may be half written: "a\nb" yields only "a". A
  // missing file yields no lines.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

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

// The bound is inclusive, and vector order decides which call is first, not the smallest time.
std::optional<MagCall> firstCallSince(const std::vector<MagCall>& calls, MagFunction function,
                                      std::int64_t since) {
  for (const MagCall& call : calls) {
    if (call.function == function && call.microseconds >= since) return call;
  }
  return std::nullopt;
}
