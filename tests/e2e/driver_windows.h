#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/geometry_types.h"

// What a test reads of a window from outside.
struct WindowInfo {
  HWND handle = nullptr;
  Rect rect;  // window rectangle on the screen
  bool visible = false;
  bool topmost = false;
};

// Top-level windows of a process, hidden ones included, in z-order from the top (as EnumWindows
// gives them); of one class when a name is given.
std::vector<HWND> topLevelWindows(DWORD processId, const wchar_t* className = nullptr);

HWND findMainWindow(DWORD processId);                      // class "PixelfoldMainWindow"
std::vector<WindowInfo> backgroundBands(DWORD processId);  // class "PixelfoldBgWindow"
// How many top-level windows of the class the process shows.
int shownWindowCount(DWORD processId, const wchar_t* className);
int shownBandCount(DWORD processId);
std::vector<HWND> messageBoxes(DWORD processId);  // class "#32770"
HWND findTaskbar();                               // "Shell_TrayWnd"
bool taskbarShown();

// Is the window in front and the active one of its thread, so that key presses reach it: Wine
// makes a window of another thread the foreground window at once, but the active one only
// once that thread has taken the activation.
bool takesKeys(HWND window);
// Is a menu loop running on the thread of the foreground window, which is active there, so
// that key presses reach the open menu.
bool menuTakesKeys();

WindowInfo describeWindow(HWND window);
std::wstring windowText(HWND window);
// The text of a control of another process, which GetWindowTextW does not ask.
std::wstring controlText(HWND control);
// Every window below the parent, in z-order from the top.
std::vector<HWND> childWindows(HWND parent);
std::wstring windowClassName(HWND window);
Rect windowRect(HWND window);
Rect clientRectOnScreen(HWND window);
// The message of a message box: its static text control, id 0xFFFF.
std::wstring messageBoxText(HWND box);

Rect toRect(const RECT& rect);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
