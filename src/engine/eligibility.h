#pragma once

#include <string>

// The shell's own windows (taskbar, desktop, system UI) are never scaled.
// Compared exactly and case-sensitively, after trimming.
bool isExcludedWindowClass(const std::wstring& className);
