#include "shell_recorder.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "import_slots.h"
#include "record_file.h"
#include "utf8_text.h"

namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
using NotifyIconFunction = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);

ShellExecuteFunction realShellExecute = nullptr;
NotifyIconFunction realNotifyIcon = nullptr;

// ShellExecuteW reports success with a value above 32.
const auto shellSuccess = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));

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
  if (verb != nullptr && lstrcmpiW(verb, L"runas") == 0) {
    return realShellExecute(window, verb, file, parameters, directory, showCommand);
  }
  return shellSuccess;
}

BOOL WINAPI recordedNotifyIcon(DWORD message, PNOTIFYICONDATAW data) {
  if (data != nullptr) {
    record("Shell_NotifyIconW\t" + hex(message) + "\t" + hex(data->cbSize) + "\t" +
           hex(data->hWnd) + "\t" + hex(data->uID) + "\t" + hex(data->uFlags) + "\t" +
           hex(data->uCallbackMessage) + "\t" + utf8Of(data->szTip));
  }
  return realNotifyIcon(message, data);
}

template <typename Function>
void takeOver(HMODULE shell32, const char* name, Function& real, Function replacement) {
  const FARPROC original = GetProcAddress(shell32, name);
  if (!original) return;
  real = reinterpret_cast<Function>(reinterpret_cast<void*>(original));
  redirectImports(GetModuleHandleW(nullptr), original,
                  reinterpret_cast<FARPROC>(reinterpret_cast<void*>(replacement)));
}

}  // namespace

void recordShellCallsOfProgram() {
  const HMODULE shell32 = GetModuleHandleW(L"shell32.dll");
  if (!shell32) return;
  takeOver(shell32, "ShellExecuteW", realShellExecute, &recordedShellExecute);
  takeOver(shell32, "Shell_NotifyIconW", realNotifyIcon, &recordedNotifyIcon);
}
