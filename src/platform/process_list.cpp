/*
 * Enlarges a buffer until the enumeration leaves room in it or the size limit is reached.
 */
#include "platform/process_list.h"

#include <algorithm>

namespace {

constexpr std::size_t firstRoom = 1024;
constexpr std::size_t largestRoom = 16384;

}  // namespace

std::vector<ProcessId> collectProcessIds(const EnumerateProcesses& enumerate) {
  std::vector<ProcessId> ids(firstRoom);
  for (;;) {
    const auto bytes = static_cast<std::uint32_t>(ids.size() * sizeof(ProcessId));
    std::uint32_t written = 0;
    if (!enumerate(ids.data(), bytes, written)) return {};
    const bool full = written >= bytes;
    if (!full || ids.size() >= largestRoom) {
      // Bytes become a count, 400 giving 100 identifiers, and min keeps it within the buffer.
      ids.resize(std::min<std::size_t>(written, bytes) / sizeof(ProcessId));
      return ids;
    }
    ids.assign(ids.size() * 2, 0);
  }
}
