#include "platform/process_path_win.h"

#include <psapi.h>

std::wstring processImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  // Room for the longest path Windows can give, so that none is cut short.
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

// Read whole, as the paths of other processes are: compared with those, a
// path cut at MAX_PATH would not recognise our own windows.
const std::wstring& programPath() {
  static const std::wstring path = [] {
    std::wstring whole(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, whole.data(), static_cast<DWORD>(whole.size()));
    whole.resize(length);
    return whole;
  }();
  return path;
}
