#include "app/single_instance_win.h"

#include "app/single_instance.h"
#include "platform/failure_report_win.h"
#include "platform/process_list_win.h"
#include "platform/process_path_win.h"
#include "platform/version_info_win.h"

namespace {

constexpr DWORD earlierCopyWait = 1000;

struct InstanceMutex {
  HANDLE handle = nullptr;
};

InstanceMutex instanceMutex;

BOOL CALLBACK closeWindowOfProcess(HWND window, LPARAM processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(processId)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

DWORD sessionOf(DWORD processId) {
  DWORD session = 0;
  return ProcessIdToSessionId(processId, &session) ? session : ~DWORD{0};
}

// Everything the check needs is read through the one handle: while it is
// open, the id cannot be given to another process.
bool isEarlierCopy(DWORD processId, HANDLE process) {
  const CopyCandidate candidate{processId, sessionOf(processId),
                                fileDescription(imagePathOfProcess(process))};
  return isEarlierCopy(candidate, GetCurrentProcessId(), sessionOf(GetCurrentProcessId()));
}

// Without the mutex open (the copy we replace held it beyond our reach), it
// is made once that copy is gone.
bool takeOverFromEarlierCopy(const std::wstring& className) {
  const EarlierCopy earlier = findEarlierCopy();
  const bool gone = earlier.process == nullptr || closeEarlierCopy(earlier, earlierCopyWait);
  if (!gone) reportFailure("start-up: ending the earlier copy");
  if (earlier.process) CloseHandle(earlier.process);
  if (gone && instanceMutex.handle == nullptr) createInstanceMutex(className);
  return gone;
}

}  // namespace

HANDLE createInstanceMutex(const std::wstring& className) {
  instanceMutex.handle = CreateMutexW(nullptr, FALSE, instanceMutexName(className).c_str());
  return instanceMutex.handle;
}

// Only its existence is asked for: a copy of lower rights may not open more
// of an elevated copy's mutex, and being refused it means that copy runs.
bool instanceMutexExists(const std::wstring& className) {
  instanceMutex.handle = OpenMutexW(SYNCHRONIZE, FALSE, instanceMutexName(className).c_str());
  return mutexShowsAnotherCopy(instanceMutex.handle != nullptr, GetLastError());
}

void showRunningCopy(const std::wstring& className) {
  const HWND window = FindWindowW(className.c_str(), nullptr);
  if (window == nullptr || !IsWindowVisible(window)) return;
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
}

EarlierCopy findEarlierCopy() {
  constexpr DWORD rights = PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE;
  for (const ProcessId id : listProcessIds()) {
    const HANDLE process = OpenProcess(rights, FALSE, id);
    if (process == nullptr) continue;
    if (isEarlierCopy(id, process)) return {id, process};
    CloseHandle(process);
  }
  return {};
}

// Terminating a process that has just ended fails; it is gone all the same.
bool closeEarlierCopy(const EarlierCopy& copy, DWORD waitMilliseconds) {
  EnumWindows(closeWindowOfProcess, static_cast<LPARAM>(copy.processId));
  if (WaitForSingleObject(copy.process, waitMilliseconds) == WAIT_OBJECT_0) return true;
  return TerminateProcess(copy.process, 0) != FALSE ||
         WaitForSingleObject(copy.process, 0) == WAIT_OBJECT_0;
}

bool passSingleInstanceStage(const std::wstring& className, bool elevated) {
  switch (instanceStep(elevated, instanceMutexExists(className))) {
    case InstanceStep::createMutex:
      createInstanceMutex(className);
      return true;
    case InstanceStep::giveWay:
      showRunningCopy(className);
      return false;
    case InstanceStep::takeOver:
      return takeOverFromEarlierCopy(className);
  }
  return false;
}
