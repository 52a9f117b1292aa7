#pragma once

#include <windows.h>

#include <string>

// Full executable path of a process, or of the process owning a window;
// empty when the process cannot be opened (for example a more privileged one).
std::wstring processImagePath(DWORD processId);
std::wstring windowProcessImagePath(HWND window);
// The same, from a handle opened with at least PROCESS_QUERY_LIMITED_INFORMATION.
std::wstring imagePathOfProcess(HANDLE process);
