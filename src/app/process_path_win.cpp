#include "app/process_path_win.h"

#include <psapi.h>

std::wstring processImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  // The longest path Windows can give, so a program in a deep folder is read whole.
  std::wstring path(32768, L'\0');
  const DWORD length =
      K32GetModuleFileNameExW(process, nullptr, path.data(), static_cast<DWORD>(path.size()));
  CloseHandle(process);
  path.resize(length);
  return path;
}

std::wstring windowProcessImagePath(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processImagePath(processId);
}
