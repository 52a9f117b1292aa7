/*
 * Finds executable paths either by process id, with a handle opened and closed here, or from a
 * handle that stays the caller's.
 */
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
  // A failed read gives length 0, which leaves the path empty.
  path.resize(length);
  return path;
}

std::wstring windowProcessImagePath(HWND window) {
  // Stays 0 for an invalid window, and OpenProcess refuses id 0, so the path comes out empty.
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processImagePath(processId);
}

std::wstring imagePathOfProcess(HANDLE process) {
  std::wstring path(32768, L'\0');
  // Goes in as the buffer's capacity and comes back as the characters written, without the NUL.
  DWORD length = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameW(process, 0, path.data(), &length)) return {};
  path.resize(length);
  return path;
}
