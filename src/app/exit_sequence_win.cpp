#include "app/exit_sequence_win.h"

#include <windows.h>

#include "triggers/event_hooks_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/about_window_win.h"
#include "ui/tray_icon_win.h"

// The transform and the bands are left as they are: the process ends next.
void exitSequence() {
  unregisterHotkeys();
  removeKeyboardHook();
  removeTrayIcon();
  removeAboutKeyboardHook();
  endScalingMode();
  PostQuitMessage(0);
}

LRESULT CALLBACK exitOnDestroyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    exitSequence();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
