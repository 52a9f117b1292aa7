/*
 * Redirects two shell functions to wrappers that first append a tab-separated line and then answer
 * the call. The ShellExecuteW wrapper mostly returns a made-up success, while the other one
 * forwards.
 */
#include "shell_recorder.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "import_redirect.h"
#include "record_file.h"
#include "utf8_text.h"

namespace {

// ShellExecuteW reports success with a value above 32.
const auto shellSuccess = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));

// A 64-bit value needs at most 16 digits and the terminator, so 24 characters are enough.
std::string hex(unsigned long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", value);
  return text;
}

std::string hex(const void* handle) { return hex(reinterpret_cast<UINT_PTR>(handle)); }

void record(const std::string& call) {
  appendToRecord(recordPath(L"PIXELFOLD_SHELL_LOG", L"shell-calls.txt"), call + "\n");
}

HINSTANCE WINAPI recordedShellExecute(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                      LPCWSTR directory, INT showCommand) {
  record("ShellExecuteW\t" + hex(window) + "\t" + utf8Of(verb) + "\t" + utf8Of(file) + "\t" +
         utf8Of(parameters) + "\t" + utf8Of(directory) + "\t" +
         hex(static_cast<unsigned long long>(showCommand)));
  // The comparison ignores case, and a null verb, which means the default action, must be ruled
  // out before it.
  if (verb != nullptr && lstrcmpiW(verb, L"runas") == 0) {
    return ShellExecuteW(window, verb, file, parameters, directory, showCommand);
  }
  return shellSuccess;
}

BOOL WINAPI recordedNotifyIcon(DWORD message, PNOTIFYICONDATAW data) {
  // A null pointer is still forwarded, only without a line. The tip is logged whatever uFlags
  // says, so a reader has to check the flags to know whether it was in use.
  if (data != nullptr) {
    record("Shell_NotifyIconW\t" + hex(message) + "\t" + hex(data->cbSize) + "\t" +
           hex(data->hWnd) + "\t" + hex(data->uID) + "\t" + hex(data->uFlags) + "\t" +
           hex(data->uCallbackMessage) + "\t" + utf8Of(data->szTip));
  }
  return Shell_NotifyIconW(message, data);
}

}  // namespace

void recordShellCallsOfProgram() {
  redirectImport(L"shell32.dll", "ShellExecuteW", asFarProc(recordedShellExecute));
  redirectImport(L"shell32.dll", "Shell_NotifyIconW", asFarProc(recordedNotifyIcon));
}
