/*
 * Registers a window class with the stock application icon and arrow cursor, whose windows are
 * redrawn whole when their width or height changes.
 */
#include "platform/window_class_win.h"

bool registerWindowClass(HINSTANCE instance, WNDPROC procedure, const std::wstring& className,
                         COLORREF backgroundColour) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A registered class takes over the brush, so it must not be deleted here.
  windowClass.hbrBackground = CreateSolidBrush(backgroundColour);
  windowClass.lpszClassName = className.c_str();
  return RegisterClassExW(&windowClass) != 0;
}
