#include "app/main_window_win.h"

#include "app/app_state_win.h"
#include "app/menu_commands_win.h"
#include "app/requests_win.h"
#include "platform/window_class_win.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/how_to_use_dialog_win.h"
#include "ui/tray_icon_win.h"

namespace {

constexpr wchar_t mainWindowTitle[] = L"Pixelfold";
constexpr COLORREF white = 0xFFFFFF;

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    handMenuCommand(LOWORD(wParam));
    return 0;
  }
  if (message == TrayCallbackMessage) {
    onTrayMessage(window, LOWORD(lParam));
    return 0;
  }
  if (message == taskbarCreatedMessage()) {
    handShellRestarted();
    return 0;
  }
  if (message == keyboardShortcutMessage) {
    handShortcut(static_cast<ShortcutAction>(wParam));
    return 0;
  }
  if (message == WM_TIMER && wParam == delayedScalingTimerId) {
    handDelayedScalingDue();
    return 0;
  }
  if (message == showHowToUseMessage) {
    showHowToUseDialog();
    return 0;
  }
  return ownWindowProc(window, message, wParam, lParam);
}

}  // namespace

bool createMainWindow(const std::wstring& className) {
  if (!registerWindowClass(appInstance, mainWindowProc, className, white)) return false;
  mainWindow = CreateWindowExW(0, className.c_str(), mainWindowTitle, WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                               nullptr, appInstance, nullptr);
  return mainWindow != nullptr;
}

// A close is not left to DefWindowProcW, which would destroy the windows that
// a scaling under way still uses: the program leaves once that is done, and
// its windows go with the process.
LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
      handLeave();
      return 0;
    // The session ends, or the Restart Manager closes us: the process may be
    // ended any time after the desktop is given back.
    case WM_ENDSESSION:
      if (wParam) handLeave();
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
