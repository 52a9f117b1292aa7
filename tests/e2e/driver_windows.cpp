/*
 * Looks at windows of other processes from outside with Win32 calls: finds them, tells which one
 * gets the keys, and copies out their places and texts. The lookups by process go through
 * topLevelWindows, which enumerates afresh each time; nothing is cached, so a handle can be stale
 * by the time it is used. Texts are measured first, then read into a buffer that is cut to the
 * length really copied.
 */
#include "driver_windows.h"

namespace {

struct WindowSearch {
  DWORD processId = 0;
  const wchar_t* className = nullptr;
  std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<WindowSearch*>(parameter);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // Without a class name every window of the process matches; with one, the text is compared
  // exactly, case included.
  if (processId == search.processId &&
      (search.className == nullptr || windowClassName(window) == search.className)) {
    search.found.push_back(window);
  }
  // TRUE keeps EnumWindows going; FALSE would end the search at this window.
  return TRUE;
}

}  // namespace

std::vector<HWND> topLevelWindows(DWORD processId, const wchar_t* className) {
  WindowSearch search{processId, className, {}};
  EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND findMainWindow(DWORD processId) {
  const std::vector<HWND> windows = topLevelWindows(processId, L"PixelfoldMainWindow");
  // Of several matches the highest in z-order is taken; nullptr while there is none, so a caller
  // can poll.
  return windows.empty() ? nullptr : windows.front();
}

std::vector<WindowInfo> backgroundBands(DWORD processId) {
  std::vector<WindowInfo> bands;
  for (const HWND window : topLevelWindows(processId, L"PixelfoldBgWindow")) {
    bands.push_back(describeWindow(window));
  }
  return bands;
}

int shownWindowCount(DWORD processId, const wchar_t* className) {
  int shown = 0;
  for (const HWND window : topLevelWindows(processId, className)) {
    if (IsWindowVisible(window)) ++shown;
  }
  return shown;
}

int shownBandCount(DWORD processId) { return shownWindowCount(processId, L"PixelfoldBgWindow"); }

std::vector<HWND> messageBoxes(DWORD processId) { return topLevelWindows(processId, L"#32770"); }

HWND findTaskbar() { return FindWindowW(L"Shell_TrayWnd", nullptr); }

// With no taskbar the handle is null, which IsWindowVisible answers with FALSE: missing counts as
// not shown.
bool taskbarShown() { return IsWindowVisible(findTaskbar()) != FALSE; }

namespace {

// The size must be set or GetGUIThreadInfo fails. A null window is turned away first, because its
// thread id would be 0, and for 0 the call describes the foreground thread instead.
bool guiThreadInfo(HWND window, GUITHREADINFO& info) {
  info = {};
  info.cbSize = sizeof info;
  return window != nullptr &&
         GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) != FALSE;
}

}  // namespace

bool takesKeys(HWND window) {
  GUITHREADINFO info;
  return GetForegroundWindow() == window && guiThreadInfo(window, info) &&
         info.hwndActive == window;
}

bool menuTakesKeys() {
  const HWND front = GetForegroundWindow();
  GUITHREADINFO info;
  return guiThreadInfo(front, info) && info.hwndActive == front &&
         (info.flags & GUI_INMENUMODE) != 0;
}

WindowInfo describeWindow(HWND window) {
  WindowInfo info;
  info.handle = window;
  info.rect = windowRect(window);
  info.visible = IsWindowVisible(window) != FALSE;
  info.topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  return info;
}

std::wstring windowText(HWND window) {
  // One character more for the terminator, which the returned count leaves out: "abc" needs 4 and
  // is cut back to 3. If the window is gone, the count is 0 and the text empty.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring controlText(HWND control) {
  // SendMessageW waits for the control's thread to answer, so a hung program holds up the caller
  // here.
  std::wstring text(static_cast<size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(static_cast<size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::vector<HWND> childWindows(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

std::wstring windowClassName(HWND window) {
  wchar_t name[256];
  // On failure the length is 0, so the unfilled buffer is not read and the name is empty.
  return std::wstring(name, static_cast<size_t>(GetClassNameW(window, name, 256)));
}

Rect windowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return toRect(rect);
}

Rect clientRectOnScreen(HWND window) {
  RECT rect = {};
  GetClientRect(window, &rect);
  // Maps the rectangle as two corner points: a client area of 640 by 480 at (100, 100) goes from
  // (0, 0)-(640, 480) to (100, 100)-(740, 580).
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return toRect(rect);
}

// GetWindowTextW does not ask a control of another process; GetDlgItemTextW sends WM_GETTEXT.
std::wstring messageBoxText(HWND box) {
  const HWND control = GetDlgItem(box, 0xFFFF);
  if (control == nullptr) return {};
  std::wstring text(static_cast<size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(GetDlgItemTextW(box, 0xFFFF, text.data(), static_cast<int>(text.size())));
  return text;
}

Rect toRect(const RECT& rect) { return Rect{rect.left, rect.top, rect.right, rect.bottom}; }

// GoogleTest finds this overload by the argument's type and prints the corners in failure messages
// instead of raw bytes.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
}

void PrintTo(const Point& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
