#pragma once

#include <windows.h>

// The About window: created hidden once, shown by the tray's About command,
// hidden again by its close box or Escape, never destroyed before exit.

// Owned by the given window; lays itself out for its monitor's DPI.
bool createAboutWindow(HWND owner);

// In the corner of the work area nearest the pointer if it was hidden; where
// it is if it was shown. Either way it comes to the front.
void showAboutWindow();

// The window's thread keyboard hook, which hides it on Escape. Harmless to
// repeat.
bool removeAboutKeyboardHook();
