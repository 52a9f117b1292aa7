/*
 * Supplies collectProcessIds with the system call that fills its buffer, handing back success and
 * the number of bytes written separately.
 */
#include "platform/process_list_win.h"

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

std::vector<ProcessId> listProcessIds() {
  return collectProcessIds([](ProcessId* ids, std::uint32_t bytes, std::uint32_t& written) {
    DWORD returned = 0;
    const bool listed = K32EnumProcesses(reinterpret_cast<DWORD*>(ids), bytes, &returned) != FALSE;
    written = returned;
    return listed;
  });
}
