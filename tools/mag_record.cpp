/*
 * Turns the text record of magnification calls into structures and searches them. The file is read
 * whole on each call and cut at line ends, so a caller can poll it while another process is still
 * appending.
 */
#include "mag_record.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// "1200 40 MagSetFullscreenTransform 2 -10 0" gives time 1200, process 40, factor 2 and offsets
// -10 and 0. Without its three numbers such a line is rejected; for other functions anything after
// the name is ignored.
std::optional<RecordedCall> parseLine(const std::string& line) {
  std::istringstream in(line);
  RecordedCall call;
  unsigned long processId = 0;
  if (!(in >> call.microseconds >> processId >> call.function)) return std::nullopt;
  call.processId = static_cast<DWORD>(processId);
  if (call.function == "MagSetFullscreenTransform" &&
      !(in >> call.factor >> call.offsetX >> call.offsetY)) {
    return std::nullopt;
  }
  return call;
}

}  // namespace

std::vector<RecordedCall> readRecord(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  std::vector<RecordedCall> calls;
  // Text after the last line end is never reached. A missing file gives empty text and so no
  // calls.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    if (const auto call = parseLine(text.substr(start, end - start))) calls.push_back(*call);
  }
  return calls;
}

std::optional<RecordedCall> firstCallSince(const std::vector<RecordedCall>& calls,
                                           const std::string& function, std::int64_t since) {
  // Goes by the order of the list, not by the smallest time.
  for (const RecordedCall& call : calls) {
    if (call.function == function && call.microseconds >= since) return call;
  }
  return std::nullopt;
}
