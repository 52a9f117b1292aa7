/*
 * Puts wrappers in place of some user32 and kernel32 imports; each forwards to the real function
 * and logs a timestamped line before or after it. The keyboard hook takes two steps: the installer
 * wrapper keeps the program's procedure and gives the system a recording one, which calls the kept
 * procedure. Hotkeys are seen through a separate message hook on one thread. All lines pass
 * through one function that looks up the log file each time and drops the line when none is named.
 */
#include "request_log.h"

#include <cstdio>
#include <string>

#include "import_redirect.h"
#include "qpc_microseconds.h"
#include "record_file.h"
#include "utf8_text.h"

namespace {

HOOKPROC programKeyboardHook = nullptr;
HHOOK programKeyboardHookHandle = nullptr;
HHOOK hotkeyRecorder = nullptr;

void record(std::int64_t microseconds, const std::string& request) {
  const std::wstring path = recordPathIfSet(L"PIXELFOLD_REQUEST_LOG");
  if (path.empty()) return;
  appendToRecord(path, std::to_string(microseconds) + " " + std::to_string(GetCurrentProcessId()) +
                           " " + request + "\n");
}

// The high bit of GetKeyState says that the key is down; the low bit is its toggle state and must
// not count.
int isDown(int key) { return (GetKeyState(key) & 0x8000) != 0 ? 1 : 0; }

// What the program's hook reads when it decides.
void recordHookCall(std::int64_t called, WPARAM message, LPARAM data) {
  const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
  // With Alt held, a release arrives as WM_SYSKEYUP. Letting go of F11 (code 122) then gives
  // "KeyboardHookCalled 122 1 1 0 0".
  const int up = message == WM_KEYUP || message == WM_SYSKEYUP ? 1 : 0;
  char request[96];
  std::snprintf(request, sizeof request, "KeyboardHookCalled %lu %d %d %d %d",
                static_cast<unsigned long>(event->vkCode), up, isDown(VK_MENU), isDown(VK_CONTROL),
                isDown(VK_DELETE));
  record(called, request);
}

LRESULT CALLBACK recordedKeyboardHook(int code, WPARAM message, LPARAM data) {
  // Repeated in the line for the return, so that a reader can pair the two lines by this number.
  const std::int64_t called = qpcMicroseconds();
  // Only for HC_ACTION does data point to a key event; other codes leave just the line for the
  // return.
  if (code == HC_ACTION) recordHookCall(called, message, data);
  const LRESULT result = programKeyboardHook(code, message, data);
  char request[64];
  std::snprintf(request, sizeof request, "KeyboardHookReturned %lld",
                static_cast<long long>(called));
  record(qpcMicroseconds(), request);
  return result;
}

HHOOK WINAPI recordingHookInstaller(int kind, HOOKPROC procedure, HINSTANCE module,
                                    DWORD threadId) {
  if (kind != WH_KEYBOARD_LL) return SetWindowsHookExW(kind, procedure, module, threadId);
  // Set before the installation, because recordedKeyboardHook calls through this pointer without
  // checking it.
  programKeyboardHook = procedure;
  const HHOOK hook = SetWindowsHookExW(kind, recordedKeyboardHook, module, threadId);
  if (hook) {
    programKeyboardHookHandle = hook;
    record(qpcMicroseconds(), "KeyboardHookInstalled");
  }
  return hook;
}

BOOL WINAPI recordingHookRemover(HHOOK hook) {
  const BOOL removed = UnhookWindowsHookEx(hook);
  // Other hooks are removed without a line, just as they were installed without one.
  if (removed && hook == programKeyboardHookHandle) {
    programKeyboardHookHandle = nullptr;
    record(qpcMicroseconds(), "KeyboardHookRemoved");
  }
  return removed;
}

BOOL WINAPI recordedClipCursor(const RECT* clip) {
  char request[96];
  if (clip == nullptr) {
    std::snprintf(request, sizeof request, "ClipCursor free");
  } else {
    std::snprintf(request, sizeof request, "ClipCursor %ld %ld %ld %ld", clip->left, clip->top,
                  clip->right, clip->bottom);
  }
  // Logged before the call, so a request counts even when the system refuses it.
  record(qpcMicroseconds(), request);
  return ClipCursor(clip);
}

BOOL WINAPI recordedSetCursorPos(int x, int y) {
  char request[64];
  std::snprintf(request, sizeof request, "SetCursorPos %d %d", x, y);
  record(qpcMicroseconds(), request);
  return SetCursorPos(x, y);
}

LRESULT CALLBACK recordHotkey(int code, WPARAM removal, LPARAM data) {
  const auto* message = reinterpret_cast<const MSG*>(data);
  // A message that is only peeked at stays in the queue and comes past again; counting removals
  // alone records it once. Alt+F11 gives "Hotkey 1 122".
  if (code == HC_ACTION && removal == PM_REMOVE && message->message == WM_HOTKEY) {
    char input[64];
    std::snprintf(input, sizeof input, "Hotkey %u %u", LOWORD(message->lParam),
                  HIWORD(message->lParam));
    record(qpcMicroseconds(), input);
  }
  return CallNextHookEx(nullptr, code, removal, data);
}

void WINAPI recordedDebugOutput(LPCWSTR text) {
  std::string line = text ? utf8Of(text) : std::string();
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  record(qpcMicroseconds(), "DebugOutput " + line);
  OutputDebugStringW(text);
}

}  // namespace

void recordEventHookRequest(DWORD eventMin, DWORD eventMax, DWORD processId, DWORD threadId,
                            DWORD flags) {
  char request[128];
  std::snprintf(request, sizeof request, "SetWinEventHook %lu %lu %lu %lu %lu",
                static_cast<unsigned long>(eventMin), static_cast<unsigned long>(eventMax),
                static_cast<unsigned long>(processId), static_cast<unsigned long>(threadId),
                static_cast<unsigned long>(flags));
  record(qpcMicroseconds(), request);
}

void recordKeyboardHookAndCursorOfProgram() {
  redirectImport(L"user32.dll", "SetWindowsHookExW", asFarProc(recordingHookInstaller));
  redirectImport(L"user32.dll", "UnhookWindowsHookEx", asFarProc(recordingHookRemover));
  redirectImport(L"user32.dll", "ClipCursor", asFarProc(recordedClipCursor));
  redirectImport(L"user32.dll", "SetCursorPos", asFarProc(recordedSetCursorPos));
}

void recordHotkeysOfThisThread() {
  // Without a log no message hook is installed, and stopRecordingHotkeys then finds a null handle
  // and does nothing.
  if (recordPathIfSet(L"PIXELFOLD_REQUEST_LOG").empty()) return;
  hotkeyRecorder = SetWindowsHookExW(WH_GETMESSAGE, recordHotkey, nullptr, GetCurrentThreadId());
}

void stopRecordingHotkeys() {
  if (hotkeyRecorder != nullptr) UnhookWindowsHookEx(hotkeyRecorder);
  hotkeyRecorder = nullptr;
}

void recordDebugOutputOfProgram() {
  redirectImport(L"kernel32.dll", "OutputDebugStringW", asFarProc(recordedDebugOutput));
}
