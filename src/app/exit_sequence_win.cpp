#include "app/exit_sequence_win.h"

#include <windows.h>

#include "engine/scaling_win.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/about_window_win.h"
#include "ui/tray_icon_win.h"

// The desktop is given back first, whichever way the program is left:
// nothing else would show the taskbar again or move the game back. Ending
// the scaling also ends scaling mode, and no delayed scaling may fall due
// on the way out.
void exitSequence() {
  stopDelayedScalingTimer();
  stopScaling();
  unregisterHotkeys();
  removeKeyboardHook();
  removeTrayIcon();
  removeAboutKeyboardHook();
  PostQuitMessage(0);
}
