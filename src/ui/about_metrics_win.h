#pragma once

#include <windows.h>

#include <string>

#include "common/geometry_types.h"

// What the About window measures: its monitor's DPI, its fonts, its texts.

// The effective DPI of the monitor nearest the window (the primary one for no
// window); the screen's LOGPIXELSX where the system cannot tell per monitor.
unsigned monitorDpi(HWND window);

// "MS Shell Dlg" with characters of the pixel height, smoothed as the system
// smooths its own texts.
HFONT createUiFont(int pixelSize);

// On the screen's device context, with the font selected.
Size measureLine(const std::wstring& text, HFONT font);
int measureWrappedHeight(const std::wstring& text, HFONT font, int width);
