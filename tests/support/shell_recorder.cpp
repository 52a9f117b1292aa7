#include "shell_recorder.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "import_slots.h"
#include "record_file.h"

namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

ShellExecuteFunction realShellExecute = nullptr;

// ShellExecuteW reports success with a value above 32.
const auto shellSuccess = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));

HINSTANCE WINAPI recordedShellExecute(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                      LPCWSTR directory, INT showCommand) {
  char head[32];
  std::snprintf(head, sizeof head, "%llx\t",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
  appendToRecord(recordPath(L"PIXELFOLD_SHELL_LOG", L"shell-calls.txt"),
                 head + utf8Of(verb) + "\t" + utf8Of(file) + "\t" + utf8Of(parameters) + "\t" +
                     utf8Of(directory) + "\t" + std::to_string(showCommand) + "\n");
  if (verb != nullptr && lstrcmpiW(verb, L"runas") == 0) {
    return realShellExecute(window, verb, file, parameters, directory, showCommand);
  }
  return shellSuccess;
}

}  // namespace

void recordShellCallsOfProgram() {
  const HMODULE shell32 = GetModuleHandleW(L"shell32.dll");
  if (!shell32) return;
  const FARPROC original = GetProcAddress(shell32, "ShellExecuteW");
  if (!original) return;
  realShellExecute = reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void*>(original));
  redirectImports(GetModuleHandleW(nullptr), original,
                  reinterpret_cast<FARPROC>(reinterpret_cast<void*>(recordedShellExecute)));
}
