#include "app/exit_sequence_win.h"

#include <windows.h>

#include "engine/scaling_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/about_window_win.h"
#include "ui/tray_icon_win.h"

// The desktop is given back first, whichever way the program is left:
// nothing else would show the taskbar again or move the game back. Ending
// the scaling also ends scaling mode.
void exitSequence() {
  stopScaling();
  unregisterHotkeys();
  removeKeyboardHook();
  removeTrayIcon();
  removeAboutKeyboardHook();
  PostQuitMessage(0);
}

LRESULT CALLBACK exitOnDestroyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      exitSequence();
      return 0;
    // The session ends, or the Restart Manager closes us: the process may be
    // ended any time after this returns.
    case WM_ENDSESSION:
      if (wParam) exitSequence();
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
