#include "app/first_run_win.h"

#include <windows.h>

namespace {
constexpr wchar_t markerName[] = L"settings";
}

bool firstRunMarkerExists() {
  if (GetFileAttributesW(markerName) != INVALID_FILE_ATTRIBUTES) return true;
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_NAME:
      return false;
    default:
      // Something is there that we may not look at (access denied, say):
      // better not to nag with the dialog at every start.
      return true;
  }
}

bool createFirstRunMarker() {
  HANDLE file = CreateFileW(markerName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const char content[] = "";
  DWORD written = 0;
  const DWORD size = 0;
  const bool wrote = WriteFile(file, content, size, &written, nullptr) && written == size;
  CloseHandle(file);
  return wrote;
}
