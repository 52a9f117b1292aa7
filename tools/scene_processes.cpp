/*
 * Starts, finds and ends the programs that the demo and the benchmarks work with. Each scaler
 * start gets a fresh folder holding its settings and its own call log, so runs do not see each
 * other's state. Waits have time limits, and callers learn of a failure from an empty or false
 * result.
 */
#include "scene_processes.h"

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <vector>

#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

void markFirstRunDone(const std::wstring& folder) {
  // An empty file is enough here; CREATE_ALWAYS also empties one that is already there.
  const HANDLE marker = CreateFileW((folder + L"\\settings").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
}

}  // namespace

std::wstring scalerFolder(const std::string& autoList) {
  const std::wstring folder = freshWorkingDirectory();
  markFirstRunDone(folder);
  if (!autoList.empty()) writeFileBytes(folder + L"\\auto.txt", autoList);
  return folder;
}

StartedProcess startScaler(const std::wstring& path, const std::wstring& arguments,
                            const std::string& autoList) {
  const std::wstring folder = scalerFolder(autoList);
  const std::wstring log = folder + L"\\magnification-calls.txt";
  // Programs started from now on inherit it; this one never loads the stand-in itself.
  SetEnvironmentVariableW(L"PIXELFOLD_MAG_LOG", log.c_str());
  StartedProcess process = startProcess(path, arguments, folder);
  process.magnificationLog = log;
  return process;
}

HWND waitForWindow(const StartedProcess& process, const wchar_t* className, bool mustBeVisible,
                   std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  waitFor(
      [&] {
        for (const HWND window : topLevelWindows(process.id, className)) {
          // With several matches the last one listed wins; after the timeout the result is null.
          if (!mustBeVisible || IsWindowVisible(window)) found = window;
        }
        return found != nullptr;
      },
      timeout);
  return found;
}

bool bringToFront(HWND window) {
  if (GetForegroundWindow() == window) return true;
  SetForegroundWindow(window);
  // Windows may refuse the request or carry it out late, so success is judged by the window that
  // really is in front.
  const bool inFront = waitFor([&] { return GetForegroundWindow() == window; }, 5s);
  return inFront;
}

void endProcess(const StartedProcess& process) {
  if (!isRunning(process)) return;
  TerminateProcess(process.handle, 0);
  // TerminateProcess only starts the ending; the wait, at most 5 s, lets the process be gone
  // before the caller goes on.
  WaitForSingleObject(process.handle, 5000);
}

// Asks the main window to close first, so that the program can shut down by itself. endProcess
// then does nothing if it has exited, and ends it by force if it has not.
void closePixelfold(const StartedProcess& process) {
  for (const HWND window : topLevelWindows(process.id, L"PixelfoldMainWindow")) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  waitForExit(process, 5s);
  endProcess(process);
}

std::optional<std::wstring> folderArgument() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return std::nullopt;
  std::optional<std::wstring> folder;
  // Copied into the string before LocalFree releases the array. The program name counts too, so 2
  // means exactly one argument.
  if (count == 2) folder = arguments[1];
  LocalFree(arguments);
  return folder;
}
