#pragma once

enum class ShortcutAction { None, Scale, Delayed, StopScaling };

// A registered hotkey, by the modifiers in the low word of WM_HOTKEY's lParam.
ShortcutAction hotkeyAction(unsigned modifiers);

struct KeyRelease {
  unsigned virtualKey = 0;
  bool altDown = false;
  bool ctrlDown = false;
  bool deleteDown = false;
};

// The low-level hook stands in, on key release, for a shortcut another
// program holds, and sees Ctrl+Alt+Delete, which no hotkey can.
ShortcutAction keyReleaseAction(const KeyRelease& key, bool scaleHotkeyFailed,
                                bool delayedHotkeyFailed);
