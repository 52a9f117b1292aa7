#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "driver_process.h"

// Copies of the program side by side, with and without elevation.

// Under Wine every process is an administrator. A copy "without elevation" runs with a
// restricted token instead, in which the Administrators group only denies.
enum class Token { full, restricted };
void PrintTo(Token token, std::ostream* out);

// Where the test helpers live: next to the test executable.
std::wstring stubbornCopyPath();   // FileDescription of the program, ignores WM_CLOSE
std::wstring lookalikeCopyPath();  // the same but for the case of one letter
std::wstring administratorProbePath();

// Starts a process with that token as startProcess does.
StartedProcess startProcessWith(Token token, const std::wstring& path,
                                const std::wstring& arguments,
                                const std::wstring& workingDirectory);

// Starts pixelfold.exe, or the copy of it at `path`, as startPixelfoldIn does: in a fresh folder
// with its magnification record, and with its first run behind it, so that it greets no one
// with a dialog. Also keeps a record of whether it ends orderly (endedOrderly). Does not wait.
StartedProcess startCopy(Token token, const std::wstring& options,
                         const std::wstring& path = pixelfoldPath());

// The copy ran its program to the end, rather than being terminated; the stand-in, loaded
// into it, records that.
bool endedOrderly(const StartedProcess& copy);

// Did the copy give way to a running one: it ended (within 10 s) with code 0 and showed no
// window, not even a message box, meanwhile.
testing::AssertionResult gaveWay(const StartedProcess& copy);

// Did the copy end (within 10 s) with code 0 after running its program to the end.
testing::AssertionResult endedAfterItsExitSequence(const StartedProcess& copy);

// Is the copy running with its hidden main window, waiting for input.
testing::AssertionResult runsNormally(const StartedProcess& copy);

// The file names of the modules loaded in the process, lower-cased ("dwmapi.dll").
std::vector<std::wstring> loadedModuleNames(DWORD processId);

// A process that loaded the stand-in, as the stand-in notes its start in the file named by
// PIXELFOLD_START_RECORD: also a copy that lives only a moment, such as one that gives way.
struct CopyStart {
  DWORD id = 0;
  std::wstring workingFolder;
  std::wstring commandLine;
};
std::vector<CopyStart> copiesStarted(const std::wstring& record);

// The command line the process was started with, empty when it cannot be read. In its first
// moments a process has no parameters yet; ask again.
std::wstring processCommandLine(DWORD processId);
