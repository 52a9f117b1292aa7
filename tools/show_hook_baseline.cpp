// The benchmark's yardstick for a show event: one hook on the show events of all processes
// that does for each only what any list needs, however short: it reads the path of the process
// that owns the window (OpenProcess, K32GetModuleFileNameExW, CloseHandle). Sent WM_APP, its
// window answers how many events it has handled.

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

namespace {

LRESULT handledEvents = 0;

void CALLBACK onWindowShown(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (process != nullptr) {
    wchar_t path[MAX_PATH];
    K32GetModuleFileNameExW(process, nullptr, path, MAX_PATH);
    CloseHandle(process);
  }
  ++handledEvents;
}

LRESULT CALLBACK counterWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) return handledEvents;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = counterWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"ShowHookBaseline";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  if (CreateWindowExW(0, windowClass.lpszClassName, L"Show hook baseline", WS_OVERLAPPEDWINDOW, 0,
                      0, 0, 0, nullptr, nullptr, instance, nullptr) == nullptr) {
    return 1;
  }
  if (SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, onWindowShown, 0, 0,
                      WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS) == nullptr) {
    return 1;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
