/*
 * Takes pictures of the screen, works out how they look magnified and writes them to disk.
 * captureScreen fills an Image, applyTransform derives a second one of the same size from it
 * through pixelAt, and saveBmp stores either. They share the layout of Image: rows follow each
 * other without padding, the top one first.
 */
#include "driver_capture.h"

#include <windows.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "top_down_bitmap.h"

// Drops the top byte, so that pixels compare by colour alone. The position is not checked and must
// lie inside the image.
std::uint32_t pixelAt(const Image& image, int x, int y) {
  return image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                      static_cast<size_t>(x)] &
         0x00FFFFFF;
}

Image captureScreen() {
  Image image;
  image.width = GetSystemMetrics(SM_CXSCREEN);
  image.height = GetSystemMetrics(SM_CYSCREEN);
  BITMAPINFO info = {};
  info.bmiHeader = topDownBitmapHeader(image.width, image.height);
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Without a bitmap the image keeps its width and height but has no pixels.
  if (bitmap != nullptr) {
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, image.width, image.height, screen, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch; the bits are read directly, so it has to be
    // finished first.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    image.pixels.assign(first, first + static_cast<size_t>(image.width) * image.height);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

Image applyTransform(const Image& screen, double factor, int offsetX, int offsetY) {
  Image seen;
  seen.width = screen.width;
  seen.height = screen.height;
  seen.pixels.assign(screen.pixels.size(), 0);
  for (int y = 0; y < seen.height; ++y) {
    // With factor 2 and offset 100, rows 0 and 1 both show source row 100, and row 2 shows 101.
    const int sourceY = offsetY + static_cast<int>(std::floor(y / factor));
    if (sourceY < 0 || sourceY >= screen.height) continue;
    for (int x = 0; x < seen.width; ++x) {
      const int sourceX = offsetX + static_cast<int>(std::floor(x / factor));
      if (sourceX < 0 || sourceX >= screen.width) continue;
      seen.pixels[static_cast<size_t>(y) * seen.width + x] = pixelAt(screen, sourceX, sourceY);
    }
  }
  return seen;
}

bool saveBmp(const Image& image, const std::wstring& path) {
  const BITMAPINFOHEADER info = topDownBitmapHeader(image.width, image.height);
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  // The pixels follow both headers directly: 14 + 40 = 54 bytes into the file.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  // Opaque, or readers that honour the fourth byte show a transparent picture.
  std::vector<std::uint32_t> opaque(image.pixels);
  for (std::uint32_t& pixel : opaque) pixel |= 0xFF000000;
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(reinterpret_cast<const char*>(opaque.data()),
            static_cast<std::streamsize>(opaque.size() * sizeof(std::uint32_t)));
  return static_cast<bool>(out);
}
