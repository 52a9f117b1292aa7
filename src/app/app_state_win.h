#pragma once

#include <windows.h>

// Process-wide values written once during start-up and only read afterwards.
extern HINSTANCE appInstance;
extern HWND mainWindow;
extern bool runningAsAdministrator;
