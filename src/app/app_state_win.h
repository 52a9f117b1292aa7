#pragma once

#include <windows.h>

#include <string>

// Process-wide values written once during start-up and only read afterwards.
extern HINSTANCE appInstance;
extern HWND mainWindow;
extern std::wstring modulePath;  // full path of our own executable
extern bool runningAsAdministrator;
