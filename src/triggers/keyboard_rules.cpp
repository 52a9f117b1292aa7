/*
 * Decides which action a hotkey or a key release stands for, without keeping state. A release
 * gives Scale or Delayed only where that registration failed, so one keystroke does not act twice.
 */
#include "triggers/keyboard_rules.h"

namespace {
constexpr unsigned virtualKeyF11 = 0x7A;
}  // namespace

ShortcutAction hotkeyAction(int hotkeyId) {
  switch (hotkeyId) {
    case scaleHotkeyId:
      return ShortcutAction::Scale;
    case delayedHotkeyId:
      return ShortcutAction::Delayed;
    default:
      return ShortcutAction::None;
  }
}

ShortcutAction keyReleaseAction(const KeyRelease& key, bool scaleHotkeyFailed,
                                bool delayedHotkeyFailed) {
  if (!key.altDown) return ShortcutAction::None;
  if (key.virtualKey == virtualKeyF11) {
    // Settled here, so that Ctrl+Alt+F11 is not taken for Alt+F11 when only the latter failed.
    if (key.ctrlDown) return delayedHotkeyFailed ? ShortcutAction::Delayed : ShortcutAction::None;
    return scaleHotkeyFailed ? ShortcutAction::Scale : ShortcutAction::None;
  }
  // Which key was released does not matter here, only which ones count as down.
  if (key.ctrlDown && key.deleteDown) return ShortcutAction::StopScaling;
  return ShortcutAction::None;
}
