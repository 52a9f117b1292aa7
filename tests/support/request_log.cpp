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

void record(std::int64_t microseconds, const std::string& request) {
  const std::wstring path = recordPathIfSet(L"PIXELFOLD_REQUEST_LOG");
  if (path.empty()) return;
  appendToRecord(path, std::to_string(microseconds) + " " + std::to_string(GetCurrentProcessId()) +
                           " " + request + "\n");
}

LRESULT CALLBACK recordedKeyboardHook(int code, WPARAM message, LPARAM data) {
  const std::int64_t called = qpcMicroseconds();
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
  record(qpcMicroseconds(), request);
  return ClipCursor(clip);
}

BOOL WINAPI recordedGetMessage(MSG* message, HWND window, UINT first, UINT last) {
  const BOOL result = GetMessageW(message, window, first, last);
  if (result > 0 && message->message == WM_HOTKEY) {
    char request[48];
    std::snprintf(request, sizeof request, "Hotkey %llu",
                  static_cast<unsigned long long>(message->wParam));
    record(qpcMicroseconds(), request);
  }
  return result;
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

void recordKeyboardHookAndClipsOfProgram() {
  redirectImport(L"user32.dll", "SetWindowsHookExW", asFarProc(recordingHookInstaller));
  redirectImport(L"user32.dll", "UnhookWindowsHookEx", asFarProc(recordingHookRemover));
  redirectImport(L"user32.dll", "ClipCursor", asFarProc(recordedClipCursor));
}

void recordHotkeysOfProgram() {
  redirectImport(L"user32.dll", "GetMessageW", asFarProc(recordedGetMessage));
}

void recordDebugOutputOfProgram() {
  redirectImport(L"kernel32.dll", "OutputDebugStringW", asFarProc(recordedDebugOutput));
}
