#pragma once

#include <windows.h>

// The header of a 32-bit DIB whose rows run top-down, as the test and demo pictures are kept.
inline BITMAPINFOHEADER topDownBitmapHeader(int width, int height) {
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = -height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
  return header;
}
