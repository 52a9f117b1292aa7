#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

// The layout is worked out in 16 bits: sizes unsigned, screen positions
// signed, both wrapping around. Where a very large or far-away window ends up
// depends on that, so every narrowing is written out.

namespace {

using std::int16_t;
using std::uint16_t;

uint16_t low16(int value) { return static_cast<uint16_t>(value); }
int16_t signed16(int value) { return static_cast<int16_t>(value); }

// Client edges are 32-bit and may lie anywhere, so their differences and sums
// are taken in unsigned arithmetic, which wraps instead of overflowing and
// leaves the low 16 bits the same.
uint16_t length16(int start, int end) {
  return static_cast<uint16_t>(static_cast<unsigned>(end) - static_cast<unsigned>(start));
}
int16_t position16(int edge, uint16_t offset) {
  return static_cast<int16_t>(static_cast<unsigned>(edge) + offset);
}

// Fractional factor: fill the screen in the limiting direction and make the
// enlarged size in the other direction a whole number of pixels.
double wholeLength(double length, double limit) {
  const double whole = std::round(length);
  return whole > limit ? whole - 1 : whole;
}

double fractionalBase(uint16_t sw, uint16_t sh, uint16_t vw, uint16_t vh) {
  const double screenAspect = double(sw) / sh;
  const double regionAspect = double(vw) / vh;
  if (screenAspect > regionAspect) return wholeLength(sh * regionAspect, sw) / vw;
  return wholeLength(sw / regionAspect, sh) / vh;
}

double baseFactor(uint16_t sw, uint16_t sh, uint16_t vw, uint16_t vh,
                  const ScalingSettings& settings) {
  if (settings.ratio != 0.0) return settings.ratio;
  if (!settings.fractional) return double(std::min(sw / vw, sh / vh));
  return fractionalBase(sw, sh, vw, vh);
}

bool overscaleMode(const ScalingSettings& settings) {
  return settings.cropOverscale && settings.ratio == 0.0 && !settings.fractional;
}

// At factor 1 the source area is the whole screen.
void setSourceSize(ScaleLayout& layout, Size screen) {
  layout.sourceWidth = static_cast<uint16_t>(std::ceil(low16(screen.width) / layout.factor));
  layout.sourceHeight = static_cast<uint16_t>(std::ceil(low16(screen.height) / layout.factor));
}

// A crop size keeps its length only when it is given and shorter than the
// client.
uint16_t croppedLength(uint16_t crop, uint16_t client) {
  return crop != 0 && crop < client ? crop : client;
}

// Insets narrow the client only when they leave something of it.
uint16_t insetLength(uint16_t client, uint16_t nearInset, uint16_t farInset) {
  const uint16_t insets = low16(nearInset + farInset);
  return insets < client ? low16(client - insets) : client;
}

void setOrdinaryVisibleSize(ScaleLayout& layout, uint16_t cw, uint16_t ch,
                            const ScalingSettings& s) {
  if (s.cropWidth != 0 || s.cropHeight != 0) {
    layout.visibleWidth = croppedLength(s.cropWidth, cw);
    layout.visibleHeight = croppedLength(s.cropHeight, ch);
  } else {
    layout.visibleWidth = insetLength(cw, s.cropLeft, s.cropRight);
    layout.visibleHeight = insetLength(ch, s.cropTop, s.cropBottom);
  }
}

// Overscale crop: one whole step more than fits, the visible region cut down
// to what the source area can show.
void sizeOverscale(ScaleLayout& layout, Size screen, uint16_t cw, uint16_t ch,
                   const ScalingSettings& settings) {
  const double fitted = scaleFactor(screen, cw, ch, settings);
  if (fitted == 0.0) return;
  layout.factor = fitted + 1;
  setSourceSize(layout, screen);
  layout.visibleWidth = std::min(cw, layout.sourceWidth);
  layout.visibleHeight = std::min(ch, layout.sourceHeight);
}

void sizeOrdinary(ScaleLayout& layout, Size screen, uint16_t cw, uint16_t ch,
                  const ScalingSettings& settings) {
  setOrdinaryVisibleSize(layout, cw, ch, settings);
  layout.factor = scaleFactor(screen, layout.visibleWidth, layout.visibleHeight, settings);
  if (layout.factor != 0.0) setSourceSize(layout, screen);
}

// Spare space on one axis: the start edge wins over the end edge; centred, an
// odd spare pixel goes to the end.
struct Margins {
  uint16_t start = 0;
  uint16_t end = 0;
};

Margins splitSpare(uint16_t source, uint16_t visible, bool alignStart, bool alignEnd) {
  const uint16_t spare = visible <= source ? low16(source - visible) : uint16_t{0};
  const uint16_t start = alignStart ? 0 : alignEnd ? spare : low16(spare / 2);
  return {start, low16(spare - start)};
}

void setMargins(ScaleLayout& layout, const ScalingSettings& s) {
  const Margins horizontal =
      splitSpare(layout.sourceWidth, layout.visibleWidth, s.alignLeft, s.alignRight);
  const Margins vertical =
      splitSpare(layout.sourceHeight, layout.visibleHeight, s.alignTop, s.alignBottom);
  layout.marginLeft = horizontal.start;
  layout.marginRight = horizontal.end;
  layout.marginTop = vertical.start;
  layout.marginBottom = vertical.end;
}

// Start of the visible region inside the client on one axis. With insets it
// is the start inset, even when the insets were too large to narrow it.
uint16_t offsetInClient(uint16_t client, uint16_t visible, bool anchorStart, bool anchorEnd,
                        uint16_t insetStart, uint16_t insetEnd) {
  if (anchorStart) return 0;
  if (anchorEnd) return low16(client - visible);
  if (insetStart != 0) return insetStart;
  if (insetEnd != 0) return 0;
  return low16(low16(client - visible) / 2);
}

void setOffsets(ScaleLayout& layout, uint16_t cw, uint16_t ch, const ScalingSettings& s) {
  layout.offsetX = offsetInClient(cw, layout.visibleWidth, s.cropAnchorLeft, s.cropAnchorRight,
                                  s.cropLeft, s.cropRight);
  layout.offsetY = offsetInClient(ch, layout.visibleHeight, s.cropAnchorTop, s.cropAnchorBottom,
                                  s.cropTop, s.cropBottom);
}

// The work area keeps 32-bit edges while the client's are read as unsigned
// 16-bit values, so a client edge at a negative coordinate counts as far
// right or far down.
bool insideWorkArea(const Rect& client, const Rect& work) {
  return low16(client.left) >= work.left && low16(client.top) >= work.top &&
         low16(client.right) <= work.right && low16(client.bottom) <= work.bottom;
}

// The room right of and below the region is counted without wrapping: in 16
// bits a region far wider than the screen could seem to leave room to spare.
bool sourceOnScreen(Size screen, const Rect& region, const ScaleLayout& layout) {
  const int roomRight = low16(screen.width) - layout.visibleWidth - region.left;
  const int roomBelow = low16(screen.height) - layout.visibleHeight - region.top;
  return region.left >= layout.marginLeft && region.top >= layout.marginTop &&
         roomRight >= layout.marginRight && roomBelow >= layout.marginBottom;
}

Rect regionAt(const Rect& client, const ScaleLayout& layout) {
  const int16_t left = position16(client.left, layout.offsetX);
  const int16_t top = position16(client.top, layout.offsetY);
  return {left, top, signed16(left + layout.visibleWidth), signed16(top + layout.visibleHeight)};
}

// A window that cannot stay is moved so that the source area starts at the
// screen's top-left corner.
void decidePlacement(ScaleLayout& layout, Size screen, const Rect& work, const Rect& client) {
  layout.previousRegion = regionAt(client, layout);
  layout.staysInPlace =
      insideWorkArea(client, work) && sourceOnScreen(screen, layout.previousRegion, layout);
  if (!layout.staysInPlace) {
    layout.clientTarget = {signed16(layout.marginLeft - layout.offsetX),
                           signed16(layout.marginTop - layout.offsetY)};
  }
}

}  // namespace

double scaleFactor(Size screen, uint16_t visibleWidth, uint16_t visibleHeight,
                   const ScalingSettings& settings) {
  if (visibleWidth == 0 || visibleHeight == 0) return 0.0;
  double base =
      baseFactor(low16(screen.width), low16(screen.height), visibleWidth, visibleHeight, settings);
  if (settings.maxRatio != 0.0 && settings.maxRatio < base) base = settings.maxRatio;
  return std::max(1.0, base);
}

ScaleLayout planLayout(Size screen, const Rect& workArea, const Rect& client,
                       const ScalingSettings& settings) {
  const uint16_t cw = length16(client.left, client.right);
  const uint16_t ch = length16(client.top, client.bottom);
  ScaleLayout layout;
  if (overscaleMode(settings)) {
    sizeOverscale(layout, screen, cw, ch, settings);
  } else {
    sizeOrdinary(layout, screen, cw, ch, settings);
  }
  if (layout.factor == 0.0) return ScaleLayout{};
  setMargins(layout, settings);
  setOffsets(layout, cw, ch, settings);
  decidePlacement(layout, screen, workArea, client);
  return layout;
}

ScaleLayout finishLayout(ScaleLayout layout, const Rect& clientAfterMove) {
  layout.region = regionAt(clientAfterMove, layout);
  layout.transformOffset = {signed16(layout.region.left - layout.marginLeft),
                            signed16(layout.region.top - layout.marginTop)};
  return layout;
}
