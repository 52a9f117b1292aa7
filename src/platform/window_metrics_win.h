#pragma once

#include <windows.h>

#include "common/geometry_types.h"

// Window measurements on the primary monitor, in physical pixels.
Size primaryScreenSize();              // the desktop window's rectangle
Rect workArea();                       // SPI_GETWORKAREA
Rect clientRectOnScreen(HWND window);  // GetClientRect + ClientToScreen of both corners
Rect windowRect(HWND window);          // GetWindowRect
Point windowOrigin(HWND window);       // left and top of GetWindowRect
Size frameSize(HWND window);           // window size minus client size

inline RECT toRECT(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline Rect fromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
