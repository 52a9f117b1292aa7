#pragma once

enum class ShortcutAction { None, Scale, Delayed, StopScaling };

// The ids the two shortcuts are registered with; WM_HOTKEY brings them back in wParam.
enum HotkeyId : int { scaleHotkeyId = 1, delayedHotkeyId = 2 };

ShortcutAction hotkeyAction(int hotkeyId);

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
