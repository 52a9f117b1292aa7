#pragma once

#include <windows.h>

#include <string>

// The hidden main window: it owns the other windows and receives the
// commands; it is never shown.
bool createMainWindow(const std::wstring& className);
