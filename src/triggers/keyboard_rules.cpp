#include "triggers/keyboard_rules.h"

namespace {
constexpr unsigned modAlt = 0x0001;
constexpr unsigned modControl = 0x0002;
constexpr unsigned virtualKeyF11 = 0x7A;
}  // namespace

ShortcutAction hotkeyAction(unsigned modifiers) {
  if (modifiers == modAlt) return ShortcutAction::Scale;
  if (modifiers == (modAlt | modControl)) return ShortcutAction::Delayed;
  return ShortcutAction::None;
}

ShortcutAction keyReleaseAction(const KeyRelease& key, bool scaleHotkeyFailed,
                                bool delayedHotkeyFailed) {
  if (!key.altDown) return ShortcutAction::None;
  if (key.virtualKey == virtualKeyF11) {
    if (key.ctrlDown) return delayedHotkeyFailed ? ShortcutAction::Delayed : ShortcutAction::None;
    return scaleHotkeyFailed ? ShortcutAction::Scale : ShortcutAction::None;
  }
  if (key.ctrlDown && key.deleteDown) return ShortcutAction::StopScaling;
  return ShortcutAction::None;
}
