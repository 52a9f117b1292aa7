/*
 * Starts the programs under test, waits for them and ends leftovers, with a few file helpers
 * beside. For pixelfold the record paths go into this process's own environment first and the
 * program is started second, because it inherits them at its start; the same paths are kept in the
 * StartedProcess for reading the records later. The environment is shared, so each new start
 * replaces the paths for the programs that follow. A failed start shows only as a null handle,
 * which isRunning and waitUntilIdle answer with false.
 */
#include "driver_process.h"

#include <psapi.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

// Leaves null behind, so that the handle has one owner and is closed once; the id of the source
// stays as it was.
StartedProcess::StartedProcess(StartedProcess&& other) noexcept
    : handle(std::exchange(other.handle, nullptr)),
      id(other.id),
      workingDirectory(std::move(other.workingDirectory)),
      magnificationLog(std::move(other.magnificationLog)),
      requestLog(std::move(other.requestLog)) {}

StartedProcess& StartedProcess::operator=(StartedProcess&& other) noexcept {
  // Without this check, assigning an object to itself would close the very handle it is to keep.
  if (this != &other) {
    if (handle != nullptr) CloseHandle(handle);
    handle = std::exchange(other.handle, nullptr);
    id = other.id;
    workingDirectory = std::move(other.workingDirectory);
    magnificationLog = std::move(other.magnificationLog);
    requestLog = std::move(other.requestLog);
  }
  return *this;
}

StartedProcess::~StartedProcess() {
  // Closing the handle does not end the process, which runs on until it exits or is terminated.
  if (handle != nullptr) CloseHandle(handle);
}

std::wstring binDirectory() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  // Cuts before the last backslash, so the folder has none at its end and callers add their own.
  return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring pixelfoldPath() { return binDirectory() + L"\\pixelfold.exe"; }
std::wstring fixtureGamePath() { return binDirectory() + L"\\fixture_game.exe"; }
std::wstring builtStandinPath() { return binDirectory() + L"\\standin\\Magnification.dll"; }

std::wstring freshWorkingDirectory() {
  wchar_t temp[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  const std::wstring prefix = std::wstring(temp, length) + L"pixelfold-e2e-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-";
  // CreateDirectoryW refuses a folder that exists, so success proves that the folder is new. A
  // clash of names leads to the next number; any other error ends the loop with an empty string,
  // as trying again would not help.
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring folder =
        prefix + std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(attempt);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
}

StartedProcess startProcess(const std::wstring& path, const std::wstring& arguments,
                            const std::wstring& workingDirectory, HANDLE token) {
  // The quotes keep a path with spaces in one piece. The arguments are added as they are, so any
  // quoting inside them is up to the caller.
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  StartedProcess process;
  process.workingDirectory = workingDirectory;
  // Now and then CreateProcessW fails under Wine right after other processes ended, for no
  // reason we could pin down; a later attempt succeeds.
  bool created = false;
  for (int attempt = 0; attempt < 3 && !created; ++attempt) {
    if (attempt > 0) Sleep(250);
    // With null the process starts in this process's current directory; an empty string would not
    // be a valid one.
    const wchar_t* folder = workingDirectory.empty() ? nullptr : workingDirectory.c_str();
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant.
    created = token != nullptr
                  ? CreateProcessAsUserW(token, path.c_str(), commandLine.data(), nullptr, nullptr,
                                         FALSE, 0, nullptr, folder, &startup, &info) != FALSE
                  : CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, folder, &startup, &info) != FALSE;
  }
  if (!created) return process;
  // Both handles belong to the caller; the thread's is not needed, and the process's passes to the
  // StartedProcess.
  CloseHandle(info.hThread);
  process.handle = info.hProcess;
  process.id = info.dwProcessId;
  return process;
}

StartedProcess startPixelfold(const std::wstring& options) {
  return startPixelfoldIn(freshWorkingDirectory(), options);
}

RecordPaths keepRecordsIn(const std::wstring& folder) {
  const RecordPaths records{folder + L"\\magnification-calls.txt", folder + L"\\requests.txt"};
  SetEnvironmentVariableW(L"PIXELFOLD_MAG_LOG", records.magnificationLog.c_str());
  SetEnvironmentVariableW(L"PIXELFOLD_REQUEST_LOG", records.requestLog.c_str());
  return records;
}

StartedProcess startPixelfoldIn(const std::wstring& folder, const std::wstring& options,
                                const std::wstring& executable) {
  const RecordPaths records = keepRecordsIn(folder);
  StartedProcess process = startProcess(executable, options, folder);
  process.magnificationLog = records.magnificationLog;
  process.requestLog = records.requestLog;
  return process;
}

std::optional<DWORD> waitForExit(const StartedProcess& process, std::chrono::milliseconds timeout) {
  if (WaitForSingleObject(process.handle, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  if (!GetExitCodeProcess(process.handle, &code)) return std::nullopt;
  return code;
}

bool isRunning(const StartedProcess& process) {
  // A time-out of 0 asks without waiting: the handle of an ended process is signalled, so
  // WAIT_TIMEOUT means that it still runs.
  return process.handle != nullptr && WaitForSingleObject(process.handle, 0) == WAIT_TIMEOUT;
}

bool waitUntilIdle(const StartedProcess& process) {
  // Zero means idle; ten seconds without that, or a process that cannot be waited for this way,
  // give another value and so false.
  return process.handle != nullptr && WaitForInputIdle(process.handle, 10000) == 0;
}

namespace {

std::wstring fileNameOf(const std::wstring& path) {
  // Without a backslash the search gives npos, and npos + 1 wraps round to 0, so the whole string
  // is the name.
  return path.substr(path.find_last_of(L'\\') + 1);
}

// Only the file name counts, whatever its case, so copies of the programs in other folders are
// matched too.
bool isTestProgram(const std::wstring& path) {
  const std::wstring name = fileNameOf(path);
  return lstrcmpiW(name.c_str(), L"pixelfold.exe") == 0 ||
         lstrcmpiW(name.c_str(), L"fixture_game.exe") == 0;
}

}  // namespace

void terminateTestProcesses() {
  std::vector<DWORD> ids(4096);
  DWORD bytes = 0;
  if (!K32EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) return;
  // The call reports bytes, not ids: 480 bytes are 120 ids of 4 bytes.
  ids.resize(bytes / sizeof(DWORD));
  for (const DWORD id : ids) {
    const HANDLE process = OpenProcess(
        PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    // Some processes, such as the system's, do not grant these rights; they are passed over.
    if (process == nullptr) continue;
    wchar_t path[MAX_PATH];
    const DWORD length = K32GetModuleFileNameExW(process, nullptr, path, MAX_PATH);
    if (length > 0 && isTestProgram(std::wstring(path, length))) {
      TerminateProcess(process, 1);
      // TerminateProcess returns before the process is gone, so this gives it up to five seconds
      // to end before the next is looked at.
      WaitForSingleObject(process, 5000);
    }
    CloseHandle(process);
  }
}

bool fileExists(const std::wstring& path) {
  // True for a folder as well, unlike fileSize, which gives nothing for one.
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<long long> fileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  // The high half is widened before the shift, which would not fit in 32 bits: high 1 and low 5
  // give 4294967301.
  return static_cast<long long>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

bool writeFileBytes(const std::wstring& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out << bytes;
  // A failed write may show only when the buffer is written out, hence the flush before the state
  // is tested. A file that could not be opened gives false too.
  return static_cast<bool>(out.flush());
}
