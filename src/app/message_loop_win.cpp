#include "app/message_loop_win.h"

#include <windows.h>

#include "app/requests_win.h"
#include "triggers/keyboard_rules.h"

int runMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The hotkeys are registered without a window, so they arrive as thread
    // messages that only this loop sees.
    if (message.message == WM_HOTKEY) {
      handShortcut(hotkeyAction(static_cast<int>(message.wParam)));
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // GetMessageW failing (-1) ends the loop like WM_QUIT does.
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}
