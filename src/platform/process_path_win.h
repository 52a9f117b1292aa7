#pragma once

#include <windows.h>

#include <string>

// Full executable path of a process, or of the process owning a window;
// empty when the process cannot be opened (for example a more privileged one).
std::wstring processImagePath(DWORD processId);
std::wstring windowProcessImagePath(HWND window);

// The full path of our own executable, read once.
const std::wstring& programPath();
