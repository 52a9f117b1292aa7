// Stands in for the browser and the folder window while a test runs: the test desktop's
// shell starts it for the web addresses and folders it is asked to open, and it notes who
// started it and with what, then ends.
//   shell_open_recorder.exe RECORD TARGET
// Appends "<id of the process that started it>\t<TARGET>" (UTF-8) to the file RECORD.

#include <windows.h>
// These need windows.h first.
#include <shellapi.h>
#include <tlhelp32.h>

#include <string>

#include "record_file.h"
#include "utf8_text.h"

namespace {

DWORD parentProcessId() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  DWORD parent = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == GetCurrentProcessId()) parent = entry.th32ParentProcessID;
  }
  CloseHandle(snapshot);
  return parent;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 3) return 2;
  appendToRecord(arguments[1],
                 std::to_string(parentProcessId()) + "\t" + utf8Of(arguments[2]) + "\n");
  LocalFree(arguments);
  return 0;
}
