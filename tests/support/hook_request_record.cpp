/*
 * Formats the arguments of one hook request as a line of text and appends it to the record file,
 * if one is set.
 */
#include "hook_request_record.h"

#include <cstdio>
#include <string>

#include "record_file.h"

void recordHookRequest(DWORD eventMin, DWORD eventMax, DWORD processId, DWORD threadId,
                       DWORD flags) {
  const std::wstring path = recordPathIfSet(L"PIXELFOLD_HOOK_LOG");
  if (path.empty()) return;
  // The longest line takes 55 characters: two events of 10, three numbers of 10 digits and five
  // separators.
  char line[96];
  const int length = std::snprintf(line, sizeof line, "0x%lx 0x%lx %lu %lu %lu\n", eventMin,
                                   eventMax, processId, threadId, flags);
  appendToRecord(path, std::string(line, static_cast<size_t>(length)));
}
