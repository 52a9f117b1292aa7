#include "hook_request_record.h"

#include <cstdio>

void recordHookRequest(DWORD eventMin, DWORD eventMax, DWORD processId, DWORD threadId,
                       DWORD flags) {
  wchar_t path[MAX_PATH];
  const DWORD pathLength = GetEnvironmentVariableW(L"PIXELFOLD_HOOK_LOG", path, MAX_PATH);
  if (pathLength == 0 || pathLength >= MAX_PATH) return;
  char line[96];
  const int length = std::snprintf(line, sizeof line, "0x%lx 0x%lx %lu %lu %lu\n", eventMin,
                                   eventMax, processId, threadId, flags);
  const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
  CloseHandle(file);
}
