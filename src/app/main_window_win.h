#pragma once

#include <windows.h>

#include <string>

// The hidden main window: it owns the other windows and receives the
// commands; it is never shown.
bool createMainWindow(const std::wstring& className);

// Posted to the main window: the "How to use" dialog is opened from there,
// outside every request.
constexpr UINT showHowToUseMessage = WM_APP + 2;

// For every window of ours: closing or destroying one leaves the program,
// which cannot work without them, and so does the end of the session.
LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
