#pragma once

#include <windows.h>

#include <string>

// Registers a window class whose background is a solid brush of the colour
// (0x00BBGGRR); the brush lives as long as the process.
bool registerWindowClass(HINSTANCE instance, WNDPROC procedure, const std::wstring& className,
                         COLORREF backgroundColour);
