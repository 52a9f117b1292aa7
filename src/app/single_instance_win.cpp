#include "app/single_instance_win.h"

#include "app/single_instance.h"
#include "platform/process_list_win.h"
#include "platform/version_info_win.h"

namespace {

// Our own executable carries exactly this FileDescription; letter case counts.
constexpr wchar_t ownFileDescription[] = L"Pixelfold by Quennel";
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

bool takeOverFromEarlierCopy() {
  const DWORD earlier = findEarlierCopy();
  return earlier == 0 || closeEarlierCopy(earlier, earlierCopyWait);
}

}  // namespace

HANDLE createInstanceMutex(const std::wstring& className) {
  instanceMutex.handle = CreateMutexW(nullptr, FALSE, instanceMutexName(className).c_str());
  return instanceMutex.handle;
}

// Any failure to open, access denied included, counts as no other copy.
bool instanceMutexExists(const std::wstring& className) {
  instanceMutex.handle = OpenMutexW(MUTEX_ALL_ACCESS, FALSE, instanceMutexName(className).c_str());
  return instanceMutex.handle != nullptr;
}

void showRunningCopy(const std::wstring& className) {
  const HWND window = FindWindowW(className.c_str(), nullptr);
  if (window == nullptr || !IsWindowVisible(window)) return;
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
}

DWORD findEarlierCopy() {
  const DWORD own = GetCurrentProcessId();
  for (const ProcessId id : listProcessIds()) {
    if (id == 0 || id == own) continue;
    if (processFileDescription(id) == ownFileDescription) return id;
  }
  return 0;
}

bool closeEarlierCopy(DWORD processId, DWORD waitMilliseconds) {
  const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
  if (process == nullptr) return false;
  EnumWindows(closeWindowOfProcess, static_cast<LPARAM>(processId));
  const bool ended = WaitForSingleObject(process, waitMilliseconds) == WAIT_OBJECT_0;
  const bool closed = ended || TerminateProcess(process, 0) != FALSE;
  CloseHandle(process);
  return closed;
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
      return takeOverFromEarlierCopy();
  }
  return false;
}
