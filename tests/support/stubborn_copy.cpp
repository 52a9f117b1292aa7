// Stands in for an earlier copy of the program that does not end when asked to: it holds the
// instance mutex, as a running copy does, and has a top-level window that ignores WM_CLOSE.
// Built twice, with two version resources: the program's own FileDescription
// (stubborn_copy.exe), and one that differs in the case of one letter (lookalike_copy.exe).

#include <windows.h>

namespace {

LRESULT CALLBACK ignoreClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) return 0;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CreateMutexW(nullptr, FALSE, L"PixelfoldMainWindow_SingleInstance");
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = ignoreClose;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"StubbornCopy";
  if (!RegisterClassW(&windowClass)) return 2;
  if (!CreateWindowExW(0, L"StubbornCopy", L"Stubborn copy", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                       nullptr)) {
    return 2;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  // Nothing posts WM_QUIT: this copy only ends when it is terminated.
  return 3;
}
