#include "app/process_path_win.h"

#include <psapi.h>

std::wstring processImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  wchar_t path[MAX_PATH] = {};
  const DWORD length = K32GetModuleFileNameExW(process, nullptr, path, MAX_PATH);
  CloseHandle(process);
  return std::wstring(path, length);
}

std::wstring windowProcessImagePath(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processImagePath(processId);
}
