#pragma once

#include <windows.h>

// Alt+F11 scales or ends scaling; Ctrl+Alt+F11 arms or cancels a delayed
// scaling, or ends scaling. A low-level keyboard hook stands in for a
// shortcut another program holds and, in scaling mode, watches for
// Ctrl+Alt+Delete.
bool registerHotkeys(bool enabled);  // false only when a needed hook cannot be installed
bool unregisterHotkeys();
// Installs or removes the hook as scaling mode and the registrations need it;
// false when a needed hook cannot be installed.
bool refreshKeyboardHook();
bool removeKeyboardHook();
bool hotkeysEnabled();  // false with the option that turns them off

void onHotkey(WPARAM hotkeyId);

// Posted by the keyboard hook to the main window with the ShortcutAction.
constexpr UINT keyboardShortcutMessage = WM_APP + 1;
void onKeyboardShortcut(WPARAM action);

void scaleAction();
void delayedAction();
