#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture of the screen: rows top-down, each pixel 0x00RRGGBB (as fixturePatternPixel).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

std::uint32_t pixelAt(const Image& image, int x, int y);

// The unmagnified screen: BitBlt from the screen into a 32-bit DIB section.
Image captureScreen();

// What the user sees under a full-screen transform: the source rectangle starting at the
// offset, of the image's size divided by the factor, enlarged by the factor with
// nearest-neighbour sampling. Pixels whose source lies off the image are black.
Image applyTransform(const Image& screen, double factor, int offsetX, int offsetY);

// Writes a 32-bit BMP file; false on failure.
bool saveBmp(const Image& image, const std::wstring& path);
