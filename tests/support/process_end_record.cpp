/*
 * Appends the current process id, on a line of its own, to the file an environment variable names,
 * and returns without a trace when no name fits the buffer or the file cannot be opened.
 */
#include "process_end_record.h"

#include <windows.h>

#include <string>

void recordOrderlyEnd() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"PIXELFOLD_END_RECORD", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string line = std::to_string(GetCurrentProcessId()) + "\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}
