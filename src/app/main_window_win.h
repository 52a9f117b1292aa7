#pragma once

#include <windows.h>

#include <string>

// The hidden main window: it owns the other windows and receives the
// commands; it is never shown.
bool createMainWindow(const std::wstring& className);

// For every window of ours: closing or destroying one leaves the program,
// which cannot work without them, and so does the end of the session.
LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
