#pragma once

#include <cstdint>

#include "common/geometry_types.h"
#include "options/scaling_settings.h"

// The result of the scale geometry for one window. Sizes are 16-bit unsigned
// and positions 16-bit signed, as the layout arithmetic is done in 16 bits.
struct ScaleLayout {
  double factor = 0.0;  // 0: nothing to apply; 1: placed and surrounded, not magnified
  std::uint16_t visibleWidth = 0;
  std::uint16_t visibleHeight = 0;
  std::uint16_t offsetX = 0;  // visible region inside the client area
  std::uint16_t offsetY = 0;
  std::uint16_t sourceWidth = 0;  // screen area spread over the whole screen
  std::uint16_t sourceHeight = 0;
  std::uint16_t marginLeft = 0;
  std::uint16_t marginRight = 0;
  std::uint16_t marginTop = 0;
  std::uint16_t marginBottom = 0;
  bool staysInPlace = false;
  Point clientTarget;     // where the client's top-left goes when it must move
  Rect region;            // visible region on the screen at the final position
  Rect previousRegion;    // visible region before any move
  Point transformOffset;  // top-left of the source area
  friend bool operator==(const ScaleLayout&, const ScaleLayout&) = default;
};

double scaleFactor(Size screen, std::uint16_t visibleWidth, std::uint16_t visibleHeight,
                   const ScalingSettings& settings);

// Fills everything but region and transformOffset. A factor of 0 means the
// rest is not filled and nothing is to be applied.
ScaleLayout planLayout(Size screen, const Rect& workArea, const Rect& client,
                       const ScalingSettings& settings);

// Completes the layout from the client rectangle read after the move (or the
// first one when the window was not moved).
ScaleLayout finishLayout(ScaleLayout layout, const Rect& clientAfterMove);
