/*
 * Starts copies of the program, or its test helpers, with a full or a restricted token, and judges
 * from outside how a copy ended or whether it runs. A copy gets a folder of its own, and the path
 * of its end record reaches it through the environment at the moment it starts. The judgements
 * later find that record again through the copy's working directory, and combine it with the exit
 * code and the windows seen. The last functions look into a process by its id alone, for its
 * modules and its command line.
 */
#include "driver_instances.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "driver_wait.h"
#include "driver_windows.h"
#include "record_lines.h"
#include "utf8_text.h"

using namespace std::chrono_literals;

namespace {

constexpr wchar_t endRecordName[] = L"orderly-end.txt";

// The caller closes the token.
HANDLE restrictedToken() {
  // Null when any of the three calls fails. The process's own token is only the model for the new
  // one and is closed here either way.
  HANDLE own = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY | TOKEN_QUERY,
                        &own)) {
    return nullptr;
  }
  BYTE sid[SECURITY_MAX_SID_SIZE];
  DWORD sidSize = sizeof sid;
  HANDLE restricted = nullptr;
  if (CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, sid, &sidSize)) {
    // A group listed for disabling stays in the token but counts only where an entry denies
    // access, no longer where one grants it. The other zeros and nulls leave the privileges as
    // they are and add no restricting groups.
    SID_AND_ATTRIBUTES denyOnly = {sid, 0};
    CreateRestrictedToken(own, 0, 1, &denyOnly, 0, nullptr, 0, nullptr, &restricted);
  }
  CloseHandle(own);
  return restricted;
}

// A value in another process's memory.
template <typename Value>
bool readFrom(HANDLE process, const void* address, Value& value) {
  SIZE_T read = 0;
  // A short read counts as a failure, so a caller goes on only with a value that was filled
  // completely.
  return ReadProcessMemory(process, address, &value, sizeof value, &read) && read == sizeof value;
}

}  // namespace

void PrintTo(Token token, std::ostream* out) {
  *out << (token == Token::full ? "full token" : "restricted token");
}

std::wstring stubbornCopyPath() { return binDirectory() + L"\\stubborn_copy.exe"; }
std::wstring lookalikeCopyPath() { return binDirectory() + L"\\lookalike_copy.exe"; }
std::wstring administratorProbePath() { return binDirectory() + L"\\administrator_probe.exe"; }

StartedProcess startProcessWith(Token token, const std::wstring& path,
                                const std::wstring& arguments,
                                const std::wstring& workingDirectory) {
  if (token == Token::full) return startProcess(path, arguments, workingDirectory);
  const HANDLE restricted = restrictedToken();
  if (restricted == nullptr) {
    ADD_FAILURE() << "no restricted token, error " << GetLastError();
    return {};
  }
  StartedProcess process = startProcess(path, arguments, workingDirectory, restricted);
  // The handle is closed whether or not the process started; nothing after this needs it.
  CloseHandle(restricted);
  return process;
}

StartedProcess startCopy(Token token, const std::wstring& options, const std::wstring& path) {
  const std::wstring folder = freshWorkingDirectory();
  // The temporary stream creates an empty settings file and closes it at the end of the statement,
  // so the file is there before the copy starts and the copy does not take this for its first run.
  std::ofstream(std::filesystem::path(folder + L"\\settings"));
  const RecordPaths records = keepRecordsIn(folder);
  // Inherited by the child; the tests run one at a time.
  SetEnvironmentVariableW(L"PIXELFOLD_END_RECORD", (folder + L"\\" + endRecordName).c_str());
  // A child receives its environment when it is created, so the variable has to be set before this
  // call and can go right after it. Left in place, it would be inherited by processes started
  // later, which would then write to this copy's record.
  StartedProcess copy = startProcessWith(token, path, options, folder);
  SetEnvironmentVariableW(L"PIXELFOLD_END_RECORD", nullptr);
  copy.magnificationLog = records.magnificationLog;
  copy.requestLog = records.requestLog;
  return copy;
}

bool endedOrderly(const StartedProcess& copy) {
  std::ifstream record(std::filesystem::path(copy.workingDirectory + L"\\" + endRecordName));
  // The id is compared because a record can hold the ids of several processes. A record that does
  // not exist or holds no number ends the loop at once, which gives false.
  for (DWORD id = 0; record >> id;) {
    if (id == copy.id) return true;
  }
  return false;
}

testing::AssertionResult gaveWay(const StartedProcess& copy) {
  if (copy.handle == nullptr) return testing::AssertionFailure() << "the copy did not start";
  // Windows vanish with their process, so they have to be looked for while it still runs. Each
  // round of the wait looks for windows before it asks for the exit code, and the first ones found
  // are kept until the end.
  std::vector<HWND> windowsSeen;
  std::optional<DWORD> exitCode;
  waitFor(
      [&] {
        if (windowsSeen.empty()) windowsSeen = topLevelWindows(copy.id);
        exitCode = waitForExit(copy, 0ms);
        return exitCode.has_value();
      },
      10s);
  if (!exitCode) return testing::AssertionFailure() << "the copy still runs";
  if (*exitCode != 0) return testing::AssertionFailure() << "the copy ended with " << *exitCode;
  // Checked last, so a copy that still runs or failed is reported as that, even when it also
  // showed a window.
  if (!windowsSeen.empty()) {
    return testing::AssertionFailure() << "the copy showed a window of class "
                                       << testing::PrintToString(windowClassName(windowsSeen[0]));
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult endedAfterItsExitSequence(const StartedProcess& copy) {
  const std::optional<DWORD> exitCode = waitForExit(copy, 10s);
  if (!exitCode) return testing::AssertionFailure() << "the copy still runs";
  if (*exitCode != 0) return testing::AssertionFailure() << "the copy ended with " << *exitCode;
  // Code 0 alone does not prove an orderly end, since whoever terminates a process chooses its
  // exit code. The record is read only after the exit, when the copy can write nothing more to it.
  if (!endedOrderly(copy)) return testing::AssertionFailure() << "the copy was terminated";
  return testing::AssertionSuccess();
}

testing::AssertionResult runsNormally(const StartedProcess& copy) {
  // Waiting for idle comes first: a copy still starting up may not have its main window yet, and
  // the checks below would judge it too early.
  if (!waitUntilIdle(copy)) return testing::AssertionFailure() << "the copy does not idle";
  if (!isRunning(copy)) return testing::AssertionFailure() << "the copy has ended";
  if (findMainWindow(copy.id) == nullptr) {
    return testing::AssertionFailure() << "the copy has no main window";
  }
  if (!messageBoxes(copy.id).empty()) {
    return testing::AssertionFailure()
           << "the copy shows " << testing::PrintToString(messageBoxText(messageBoxes(copy.id)[0]));
  }
  return testing::AssertionSuccess();
}

std::vector<CopyStart> copiesStarted(const std::wstring& record) {
  std::vector<CopyStart> starts;
  for (const std::string& line : completeLines(record)) {
    const size_t tab = line.find('\t');
    // Without a first tab the second counts as missing too, so the one check below covers both. In
    // "412<tab>C:\a<tab>x.exe -q" the tabs stand at 3 and 8: the id is the first 3 characters, the
    // folder the 4 from position 4, and the command line all the rest, further tabs included.
    const size_t secondTab = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    if (secondTab == std::string::npos) {
      ADD_FAILURE() << "unreadable start record line: " << line;
      continue;
    }
    starts.push_back({static_cast<DWORD>(std::stoul(line.substr(0, tab))),
                      wideOfUtf8(line.substr(tab + 1, secondTab - tab - 1)),
                      wideOfUtf8(line.substr(secondTab + 1))});
  }
  return starts;
}

std::vector<std::wstring> loadedModuleNames(DWORD processId) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  // A process that has ended or may not be opened gives an empty list, the same as one whose
  // modules cannot be listed.
  if (process == nullptr) return {};
  std::vector<HMODULE> modules(1024);
  DWORD bytes = 0;
  std::vector<std::wstring> names;
  if (K32EnumProcessModules(process, modules.data(),
                            static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes)) {
    // The call reports the bytes needed for all modules, which can be more than the buffer holds.
    // With 8-byte handles, 400 bytes mean 50 modules, while 12000 would mean 1500 and is cut to
    // the 1024 that were filled in.
    modules.resize(std::min<size_t>(modules.size(), bytes / sizeof(HMODULE)));
    for (const HMODULE module : modules) {
      wchar_t name[MAX_PATH];
      const DWORD length = K32GetModuleBaseNameW(process, module, name, MAX_PATH);
      // The name is built from the returned length, so a module whose name cannot be read appears
      // as empty text.
      std::wstring text(name, length);
      CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
      names.push_back(text);
    }
  }
  CloseHandle(process);
  return names;
}

// Wine 8 does not implement the ProcessCommandLineInformation class of
// NtQueryInformationProcess, so the text is read where the process keeps it: its process
// parameters, found through its environment block (PEB). Windows keeps it there too.
std::wstring processCommandLine(DWORD processId) {
  using QueryCall = LONG(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<QueryCall>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  // Either of the two can be missing without the other, so the process handle is closed here if it
  // was opened.
  if (query == nullptr || process == nullptr) {
    if (process != nullptr) CloseHandle(process);
    return {};
  }
  std::wstring text;
  PROCESS_BASIC_INFORMATION basic = {};
  PEB environment = {};
  RTL_USER_PROCESS_PARAMETERS parameters = {};
  // Each step yields the address that the next one reads, and the chain stops at the first that
  // fails. The addresses belong to the other process, so they may only be passed to a memory read
  // and not be followed here. The parameters are still null in a process's first moments, which
  // gives empty text.
  if (query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) == 0 &&
      readFrom(process, basic.PebBaseAddress, environment) &&
      environment.ProcessParameters != nullptr &&
      readFrom(process, environment.ProcessParameters, parameters)) {
    // The length counts bytes and leaves out a terminating null: 24 bytes make 12 characters.
    text.resize(parameters.CommandLine.Length / sizeof(wchar_t));
    SIZE_T read = 0;
    if (!ReadProcessMemory(process, parameters.CommandLine.Buffer, text.data(),
                           parameters.CommandLine.Length, &read)) {
      // The text already has its full length here, so a failed read would otherwise return a
      // string of null characters instead of an empty one.
      text.clear();
    }
  }
  CloseHandle(process);
  return text;
}
