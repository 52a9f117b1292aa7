#pragma once

#include <windows.h>

// Alt+F11 and Ctrl+Alt+F11 as system hotkeys: registered without a window,
// they come to the message loop as WM_HOTKEY. A low-level keyboard hook
// stands in for a shortcut another program holds and, in scaling mode,
// watches for Ctrl+Alt+Delete; it posts what it sees to the given window.

// false only when a needed hook cannot be installed.
bool registerHotkeys(bool enabled, HWND shortcutWindow);
bool unregisterHotkeys();
// Installs or removes the hook as scaling mode and the registrations need it;
// false when a needed hook cannot be installed.
bool refreshKeyboardHook(bool scalingMode);
bool removeKeyboardHook();
bool hotkeysEnabled();  // false with the option that turns them off

// Posted by the keyboard hook with the ShortcutAction in wParam.
constexpr UINT keyboardShortcutMessage = WM_APP + 1;
