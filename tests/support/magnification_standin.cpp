// Stand-in for the Windows magnification library, which Wine lacks. It does not magnify: it
// records every call so that a test can tell what the program asked for.
//
// Each call appends one line to the file named by the environment variable PIXELFOLD_MAG_LOG
// (default: "magnification-calls.txt" in the temp folder), opened and closed per call so the
// line is on disk before the call returns:
//   <microseconds> <process id> MagInitialize
//   <microseconds> <process id> MagUninitialize
//   <microseconds> <process id> MagSetFullscreenTransform <factor> <x offset> <y offset>
// <microseconds> is QueryPerformanceCounter in microseconds (system-wide); <factor> is printed
// with %.9g, enough to give the float back exactly. The call whose name the environment variable
// PIXELFOLD_MAG_REFUSE holds is recorded and then refused (FALSE, error 5), as a failing
// service would refuse it.
//
// Loaded into the program under test, it also makes up for a gap of Wine in window-event
// hooks (event_hook_shim.h), and records what Wine does not let another process see: the
// requests the program makes of the window manager, the keys it is given and its debug output
// (request_log.h), what it asks the shell to open (shell_recorder.h), what its open menu shows
// (menu_recorder.h), and its start and end (process_record.h).

#include <windows.h>

#include <cstdio>
#include <string>

#include "event_hook_shim.h"
#include "import_redirect.h"
#include "library_search_probe.h"
#include "menu_recorder.h"
#include "process_record.h"
#include "qpc_microseconds.h"
#include "record_file.h"
#include "request_log.h"
#include "shell_recorder.h"

namespace {

HINSTANCE dllInstance = nullptr;

void record(const char* call) {
  char line[160];
  std::snprintf(line, sizeof line, "%lld %lu %s\n", static_cast<long long>(qpcMicroseconds()),
                static_cast<unsigned long>(GetCurrentProcessId()), call);
  appendToRecord(recordPath(L"PIXELFOLD_MAG_LOG", L"magnification-calls.txt"), line);
}

BOOL answer(const wchar_t* function) {
  wchar_t refused[64] = {};
  GetEnvironmentVariableW(L"PIXELFOLD_MAG_REFUSE", refused, 64);
  if (lstrcmpW(refused, function) != 0) return TRUE;
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    dllInstance = instance;
    widenEventHooksOfProgram();
    recordKeyboardHookAndCursorOfProgram();
    recordHotkeysOfThisThread();
    recordDebugOutputOfProgram();
    recordShellCallsOfProgram();
    startMenuRecorder();
    recordStart();
    probeLibrarySearch();
  } else if (reason == DLL_PROCESS_DETACH) {
    undoImportRedirects();
    stopRecordingHotkeys();
    // Told only when the process ran to its end, not when it was terminated.
    if (reserved != nullptr) recordOrderlyEnd();
  }
  return TRUE;
}

// The real library registers the magnifier control class here; the program's fallback path
// creates a window of it, so a global class of that name must exist after this call.
BOOL WINAPI MagInitialize() {
  record("MagInitialize");
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_GLOBALCLASS;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = dllInstance;
  windowClass.lpszClassName = L"Magnifier";
  RegisterClassExW(&windowClass);
  return answer(L"MagInitialize");
}

BOOL WINAPI MagUninitialize() {
  record("MagUninitialize");
  UnregisterClassW(L"Magnifier", dllInstance);
  return answer(L"MagUninitialize");
}

BOOL WINAPI MagSetFullscreenTransform(float magLevel, int xOffset, int yOffset) {
  char call[96];
  std::snprintf(call, sizeof call, "MagSetFullscreenTransform %.9g %d %d",
                static_cast<double>(magLevel), xOffset, yOffset);
  record(call);
  return answer(L"MagSetFullscreenTransform");
}

}  // extern "C"
