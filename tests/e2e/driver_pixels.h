#pragma once

#include <cstdint>

#include "common/geometry_types.h"
#include "driver_capture.h"

// Finding things on a captured screen by their colour.

using PixelTest = bool (*)(std::uint32_t pixel);  // 0x00RRGGBB

// The smallest rectangle holding every pixel of the area that passes; empty when none does.
Rect boundsOfPixels(const Image& image, const Rect& area, PixelTest test);
int countPixels(const Image& image, const Rect& area, PixelTest test);
