#include "app/main_window_win.h"

#include "app/app_state_win.h"
#include "app/exit_sequence_win.h"
#include "app/window_class_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/menu_commands_win.h"
#include "ui/tray_icon_win.h"

namespace {

constexpr wchar_t mainWindowTitle[] = L"Pixelfold";
constexpr COLORREF white = 0xFFFFFF;

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    onMenuCommand(LOWORD(wParam));
    return 0;
  }
  if (message == TrayCallbackMessage) {
    onTrayMessage(window, LOWORD(lParam));
    return 0;
  }
  if (message == taskbarCreatedMessage()) {
    onTaskbarCreated();
    return 0;
  }
  if (message == keyboardShortcutMessage) {
    onKeyboardShortcut(wParam);
    return 0;
  }
  return exitOnDestroyWindowProc(window, message, wParam, lParam);
}

}  // namespace

bool createMainWindow(const std::wstring& className) {
  if (!registerWindowClass(appInstance, mainWindowProc, className, white)) return false;
  mainWindow = CreateWindowExW(0, className.c_str(), mainWindowTitle, WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                               nullptr, appInstance, nullptr);
  return mainWindow != nullptr;
}
