#pragma once

#include <windows.h>

#include <string>

// At most one box is open at a time: modal loops keep timers and hooks
// running, and a handler that fires meanwhile must not stack a second box.
void showMessageBox(const std::string& text, const std::string& caption, UINT iconFlags,
                    HWND owner);
void showErrorBox(const std::string& text, const std::string& caption);
void showInfoBox(const std::string& text, const std::string& caption);
