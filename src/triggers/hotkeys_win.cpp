#include "triggers/hotkeys_win.h"

#include "app/app_state_win.h"
#include "engine/scaling_win.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/event_hooks_win.h"
#include "triggers/keyboard_rules.h"

namespace {

struct KeyboardShortcuts {
  bool hotkeysEnabled = true;
  bool scaleHotkeyFailed = false;
  bool delayedHotkeyFailed = false;
  HHOOK keyboardHook = nullptr;
};

KeyboardShortcuts shortcuts;

bool isDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

void carryOut(ShortcutAction action) {
  switch (action) {
    case ShortcutAction::Scale:
      scaleAction();
      break;
    case ShortcutAction::Delayed:
      delayedAction();
      break;
    case ShortcutAction::StopScaling:
      stopScaling();
      break;
    case ShortcutAction::None:
      break;
  }
}

// Reacts to releases, while the registered hotkeys react to presses; no key
// is ever swallowed. It only decides: Windows silently removes a low-level
// hook that keeps it waiting, and scaling waits for the game, so the action
// is posted to the main window, whose procedure carries it out (also inside
// a modal loop, which would drop a thread message).
LRESULT CALLBACK keyboardHookProc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && (message == WM_KEYUP || message == WM_SYSKEYUP)) {
    const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    // GetKeyState rather than LLKHF_ALTDOWN, which not every system sets.
    const KeyRelease key{event->vkCode, isDown(VK_MENU), isDown(VK_CONTROL), isDown(VK_DELETE)};
    const ShortcutAction action =
        keyReleaseAction(key, shortcuts.scaleHotkeyFailed, shortcuts.delayedHotkeyFailed);
    if (action != ShortcutAction::None) {
      PostMessageW(mainWindow, keyboardShortcutMessage, static_cast<WPARAM>(action), 0);
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

bool registerHotkeys(bool enabled) {
  shortcuts.hotkeysEnabled = enabled;
  if (!enabled) return true;
  shortcuts.scaleHotkeyFailed =
      !RegisterHotKey(nullptr, scaleHotkeyId, MOD_ALT | MOD_NOREPEAT, VK_F11);
  shortcuts.delayedHotkeyFailed =
      !RegisterHotKey(nullptr, delayedHotkeyId, MOD_ALT | MOD_CONTROL | MOD_NOREPEAT, VK_F11);
  return refreshKeyboardHook();
}

// Every key press on the machine waits for a low-level hook, so it is there
// only while it has a job: standing in for a shortcut that could not be
// registered, or noticing Ctrl+Alt+Delete while scaling mode is on.
bool refreshKeyboardHook() {
  const bool needed = shortcuts.hotkeysEnabled &&
                      (shortcuts.scaleHotkeyFailed || shortcuts.delayedHotkeyFailed ||
                       scalingModeOn());
  if (needed && !shortcuts.keyboardHook) {
    shortcuts.keyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHookProc, nullptr, 0);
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

void onHotkey(WPARAM hotkeyId) { carryOut(hotkeyAction(static_cast<int>(hotkeyId))); }

// A value that names no action, posted by someone else, does nothing.
void onKeyboardShortcut(WPARAM action) { carryOut(static_cast<ShortcutAction>(action)); }

void scaleAction() {
  if (isScaled()) {
    stopScaling();
  } else {
    scaleForegroundWindow();
  }
}

void delayedAction() {
  if (isScaled()) {
    stopScaling();
  } else {
    toggleDelayedScaling();
  }
}
