// A library planted where the program must never look for a system library: beside its
// executable, or in its working folder. The tests copy it there under the names of the
// libraries the program uses. Loaded anyway, it appends its own path to the file named by
// PIXELFOLD_PLANTED_LOG, so that the test sees the load.

#include <windows.h>

#include <string>

#include "record_file.h"
#include "utf8_text.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  const std::wstring log = recordPathIfSet(L"PIXELFOLD_PLANTED_LOG");
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  if (!log.empty()) appendToRecord(log, utf8Of(std::wstring(path, length)) + "\n");
  return TRUE;
}
