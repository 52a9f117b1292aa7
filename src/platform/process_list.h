#pragma once

#include <cstdint>
#include <functional>
#include <vector>

using ProcessId = std::uint32_t;

// One call of the system's process enumeration: writes at most `bytes` bytes of
// identifiers and tells how many it wrote; false when the call failed.
using EnumerateProcesses =
    std::function<bool(ProcessId* ids, std::uint32_t bytes, std::uint32_t& bytesWritten)>;

// The enumeration cannot tell a buffer that was just big enough from one that
// was too small, so a full buffer is doubled and the call repeated: room for
// 1024, 2048, 4096, 8192 and at most 16384 identifiers, whose list is taken
// even when full. Empty when any call fails.
std::vector<ProcessId> collectProcessIds(const EnumerateProcesses& enumerate);
