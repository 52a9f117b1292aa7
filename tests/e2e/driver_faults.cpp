/*
 * Ends, crashes, hangs and suspends other processes from outside, through window messages, a
 * remote thread and thread suspension. Sent messages wait for an answer within a time limit, while
 * posted ones return at once and say nothing about their effect. The game cooperates through
 * private messages whose numbers must match its own.
 */
#include "driver_faults.h"

#include <tlhelp32.h>

#include <vector>

#include "driver_windows.h"

namespace {

// As fixture_game.cpp reads them.
constexpr UINT hangMessage = WM_APP + 2;
constexpr UINT moveYourselfMessage = WM_APP + 3;
constexpr UINT hangAfterNextMoveMessage = WM_APP + 4;

constexpr UINT messagePatienceMs = 10000;
constexpr WPARAM exitItemId = 11;  // the id of the menu's Exit item

// Sends the question first and the end only once it was answered. What the window answered is not
// looked at: the session ends even for one that refuses. Each message has its own time limit, so
// the two together may take 20 seconds.
bool sendEndSession(HWND window, LPARAM reason) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, reason, SMTO_NORMAL, messagePatienceMs,
                           &answer)) {
    return false;
  }
  return SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, reason, SMTO_NORMAL, messagePatienceMs,
                             &answer) != 0;
}

void turnOffWineCrashDialog() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const DWORD off = 0;
  RegSetValueExW(key, L"ShowCrashDialog", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off),
                 sizeof off);
  RegCloseKey(key);
}

}  // namespace

// For the posted ways, true means only that the message was queued; the caller has to wait for the
// process to end. The sent ways return true once the window has handled the messages.
bool leaveProgram(const StartedProcess& pixelfold, WayOut way) {
  const HWND mainWindow = findMainWindow(pixelfold.id);
  switch (way) {
    case WayOut::closeMainWindow:
      return mainWindow != nullptr && PostMessageW(mainWindow, WM_CLOSE, 0, 0);
    case WayOut::sendCloseToMainWindow: {
      DWORD_PTR answer = 0;
      return mainWindow != nullptr && SendMessageTimeoutW(mainWindow, WM_CLOSE, 0, 0, SMTO_NORMAL,
                                                          messagePatienceMs, &answer) != 0;
    }
    case WayOut::closeBand: {
      const std::vector<HWND> bands = topLevelWindows(pixelfold.id, L"PixelfoldBgWindow");
      return !bands.empty() && PostMessageW(bands.front(), WM_CLOSE, 0, 0);
    }
    case WayOut::endSession:
      return mainWindow != nullptr && sendEndSession(mainWindow, 0);
    case WayOut::restartManager:
      return mainWindow != nullptr && sendEndSession(mainWindow, ENDSESSION_CLOSEAPP);
    case WayOut::exitCommand:
      return mainWindow != nullptr && PostMessageW(mainWindow, WM_COMMAND, exitItemId, 0);
  }
  return false;
}

bool crashProgram(const StartedProcess& pixelfold) {
  turnOffWineCrashDialog();
  // The thread starts at address 0x10, in the lowest pages, which are never mapped, so its first
  // instruction fetch faults. The call does not wait for the crash: true means that the thread was
  // created.
  const HANDLE thread = CreateRemoteThread(
      pixelfold.handle, nullptr, 0,
      reinterpret_cast<LPTHREAD_START_ROUTINE>(static_cast<ULONG_PTR>(0x10)), nullptr, 0, nullptr);
  if (thread == nullptr) return false;
  CloseHandle(thread);
  return true;
}

// The game answers before it stops answering, so the call returns once it hangs.
void hangGame(const FixtureGame& game, std::chrono::milliseconds period) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(game.window, hangMessage, static_cast<WPARAM>(period.count()), 0, SMTO_NORMAL,
                      messagePatienceMs, &answer);
}

bool moveGameItself(const FixtureGame& game, Point clientTopLeft) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(game.window, moveYourselfMessage, static_cast<WPARAM>(clientTopLeft.x),
                             static_cast<LPARAM>(clientTopLeft.y), SMTO_NORMAL, messagePatienceMs,
                             &answer) != 0;
}

bool waitUntilAnswering(const FixtureGame& game, std::chrono::milliseconds timeout) {
  DWORD_PTR answer = 0;
  // WM_NULL asks for nothing, so an answer shows only that the window's thread handles messages
  // again.
  return SendMessageTimeoutW(game.window, WM_NULL, 0, 0, SMTO_NORMAL,
                             static_cast<UINT>(timeout.count()), &answer) != 0;
}

void moveGameItselfAndHang(const FixtureGame& game, Point clientTopLeft,
                           std::chrono::milliseconds period) {
  // Posted messages keep their order, so the hang is armed before the move that triggers it
  // arrives.
  PostMessageW(game.window, hangAfterNextMoveMessage, static_cast<WPARAM>(period.count()), 0);
  PostMessageW(game.window, moveYourselfMessage, static_cast<WPARAM>(clientTopLeft.x),
               static_cast<LPARAM>(clientTopLeft.y));
}

SuspendedProcess::SuspendedProcess(DWORD processId) {
  // A thread snapshot covers the whole system whatever process id is passed, hence the comparison
  // with the owner in the loop.
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  THREADENTRY32 entry{};
  // Thread32First fails unless the size is set.
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != processId) continue;
    const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
    // SuspendThread returns the earlier suspend count, or -1 on failure. Only threads that were
    // really suspended are kept, so the destructor resumes each exactly once.
    if (thread && SuspendThread(thread) != static_cast<DWORD>(-1)) {
      threads.push_back(thread);
    } else if (thread) {
      CloseHandle(thread);
    }
  }
  CloseHandle(snapshot);
}

SuspendedProcess::~SuspendedProcess() {
  for (const HANDLE thread : threads) {
    ResumeThread(thread);
    CloseHandle(thread);
  }
}
