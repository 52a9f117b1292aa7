#pragma once

#include <cstdint>

// The picture of the fixture game: every pixel depends only on its client x and y. Red is the
// low byte of x and green the low byte of y, so horizontally and vertically adjacent pixels
// always differ; blue carries the next three bits of both (and is never 0), so the picture
// does not repeat below 2048 pixels and is never the black or white of a background.
// The value is a 32-bit DIB pixel: 0x00RRGGBB.
inline std::uint32_t fixturePatternPixel(int x, int y) {
  const std::uint32_t red = static_cast<std::uint32_t>(x) & 0xFF;
  const std::uint32_t green = static_cast<std::uint32_t>(y) & 0xFF;
  const std::uint32_t blue = 0x80 | ((static_cast<std::uint32_t>(x) >> 8 & 7) << 3) |
                             (static_cast<std::uint32_t>(y) >> 8 & 7);
  return red << 16 | green << 8 | blue;
}
