#pragma once

#include "common/geometry_types.h"

// The four background bands around the visible region.
struct BandRects {
  Rect top;
  Rect bottom;
  Rect left;
  Rect right;
  friend bool operator==(const BandRects&, const BandRects&) = default;
};

BandRects bandRects(Size screen, const Rect& region);
