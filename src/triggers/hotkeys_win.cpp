#include "triggers/hotkeys_win.h"

#include "platform/failure_report_win.h"
#include "triggers/keyboard_rules.h"

namespace {

struct KeyboardShortcuts {
  bool hotkeysEnabled = true;
  bool scaleHotkeyFailed = false;
  bool delayedHotkeyFailed = false;
  HHOOK keyboardHook = nullptr;
  HWND shortcutWindow = nullptr;
};

KeyboardShortcuts shortcuts;

bool isDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// Reacts to releases, while the registered hotkeys react to presses; no key
// is ever swallowed. It only decides: Windows silently removes a low-level
// hook that keeps it waiting, and scaling waits for the game, so the action
// is posted to a window, whose procedure has it carried out (also inside a
// modal loop, which would drop a thread message).
LRESULT CALLBACK keyboardHookProc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && (message == WM_KEYUP || message == WM_SYSKEYUP)) {
    const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    // GetKeyState rather than LLKHF_ALTDOWN, which not every system sets.
    const KeyRelease key{event->vkCode, isDown(VK_MENU), isDown(VK_CONTROL), isDown(VK_DELETE)};
    const ShortcutAction action =
        keyReleaseAction(key, shortcuts.scaleHotkeyFailed, shortcuts.delayedHotkeyFailed);
    if (action != ShortcutAction::None) {
      PostMessageW(shortcuts.shortcutWindow, keyboardShortcutMessage, static_cast<WPARAM>(action),
                   0);
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

bool registerHotkeys(bool enabled, HWND shortcutWindow) {
  shortcuts.hotkeysEnabled = enabled;
  shortcuts.shortcutWindow = shortcutWindow;
  if (!enabled) return true;
  shortcuts.scaleHotkeyFailed =
      !RegisterHotKey(nullptr, scaleHotkeyId, MOD_ALT | MOD_NOREPEAT, VK_F11);
  if (shortcuts.scaleHotkeyFailed) reportFailure("registering Alt+F11");
  shortcuts.delayedHotkeyFailed =
      !RegisterHotKey(nullptr, delayedHotkeyId, MOD_ALT | MOD_CONTROL | MOD_NOREPEAT, VK_F11);
  if (shortcuts.delayedHotkeyFailed) reportFailure("registering Ctrl+Alt+F11");
  return refreshKeyboardHook(false);
}

// Every key press on the machine waits for a low-level hook, so it is there
// only while it has a job: standing in for a shortcut that could not be
// registered, or noticing Ctrl+Alt+Delete while scaling mode is on.
bool refreshKeyboardHook(bool scalingMode) {
  const bool needed = shortcuts.hotkeysEnabled &&
                      (shortcuts.scaleHotkeyFailed || shortcuts.delayedHotkeyFailed || scalingMode);
  if (needed && !shortcuts.keyboardHook) {
    shortcuts.keyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHookProc, nullptr, 0);
    if (!shortcuts.keyboardHook) reportFailure("the low-level keyboard hook");
    return shortcuts.keyboardHook != nullptr;
  }
  if (!needed && shortcuts.keyboardHook) removeKeyboardHook();
  return true;
}

bool unregisterHotkeys() {
  return UnregisterHotKey(nullptr, scaleHotkeyId) && UnregisterHotKey(nullptr, delayedHotkeyId);
}

bool removeKeyboardHook() {
  if (!shortcuts.keyboardHook) return true;
  const bool removed = UnhookWindowsHookEx(shortcuts.keyboardHook);
  shortcuts.keyboardHook = nullptr;
  return removed;
}

bool hotkeysEnabled() { return shortcuts.hotkeysEnabled; }
