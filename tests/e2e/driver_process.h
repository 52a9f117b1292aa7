#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

// A process started by the driver. Owns its process handle.
struct StartedProcess {
  HANDLE handle = nullptr;
  DWORD id = 0;
  std::wstring workingDirectory;
  std::wstring magnificationLog;  // PIXELFOLD_MAG_LOG of the process, if the driver set one
  std::wstring requestLog;        // PIXELFOLD_REQUEST_LOG, likewise (driver_requests.h)

  StartedProcess() = default;
  StartedProcess(StartedProcess&& other) noexcept;
  StartedProcess& operator=(StartedProcess&& other) noexcept;
  ~StartedProcess();
};

// The folder of the test executable, where pixelfold.exe and the fixture are built too.
std::wstring binDirectory();
std::wstring pixelfoldPath();
std::wstring fixtureGamePath();
// The magnification stand-in as built; kept out of pixelfold.exe's own folder.
std::wstring builtStandinPath();

// A new empty folder under the Windows temp folder.
std::wstring freshWorkingDirectory();

// Where a program started next keeps its magnification record and its record of requests:
// files of the folder, named in the environment that it inherits (the tests run one at a time).
struct RecordPaths {
  std::wstring magnificationLog;
  std::wstring requestLog;
};
RecordPaths keepRecordsIn(const std::wstring& folder);

// Starts the program in a fresh working directory with its records there.
// The handle is null when the process could not be started.
StartedProcess startPixelfold(const std::wstring& options);
// The same in a folder of the caller's, also with a copy of the program.
StartedProcess startPixelfoldIn(const std::wstring& workingDirectory, const std::wstring& options,
                                const std::wstring& executable = pixelfoldPath());
// With a token, the process runs with that token instead of this process's.
StartedProcess startProcess(const std::wstring& path, const std::wstring& arguments,
                            const std::wstring& workingDirectory, HANDLE token = nullptr);

// The exit code, or nothing if the process still runs when the time is up.
std::optional<DWORD> waitForExit(const StartedProcess& process, std::chrono::milliseconds timeout);
bool isRunning(const StartedProcess& process);
// Waits until the process waits for input, so that what it sets up before its loop is done.
bool waitUntilIdle(const StartedProcess& process);

// Ends every running pixelfold.exe and fixture_game.exe, whoever started them.
void terminateTestProcesses();

bool fileExists(const std::wstring& path);
// Size in bytes of a file, or nothing when there is no such file.
std::optional<long long> fileSize(const std::wstring& path);
// Writes the file anew with exactly these bytes; true when all were written.
bool writeFileBytes(const std::wstring& path, const std::string& bytes);
