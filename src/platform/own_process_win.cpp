#include "platform/own_process_win.h"

#include <windows.h>

#include "platform/command_line.h"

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

std::wstring ownArguments() { return argumentsAfterProgramName(GetCommandLineW()); }

std::wstring workingFolder() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(size, L'\0');
  const DWORD length = GetCurrentDirectoryW(size, folder.data());
  folder.resize(length < size ? length : 0);
  return folder;
}
