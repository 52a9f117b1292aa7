#pragma once

#include <cstdint>

// How a window is scaled; each scaling is given its own.
struct ScalingSettings {
  bool fractional = false;
  bool clipCursor = false;
  // One whole step more than fits, cutting off what does not fit the screen.
  bool cropOverscale = false;
  std::uint32_t backgroundColor = 0;  // 0x00BBGGRR
  bool backgroundEnabled = true;
  double ratio = 0.0;     // 0: computed factor
  double maxRatio = 0.0;  // 0: no bound
  std::uint16_t cropWidth = 0;
  std::uint16_t cropHeight = 0;
  bool cropAnchorLeft = false;
  bool cropAnchorTop = false;
  bool cropAnchorRight = false;
  bool cropAnchorBottom = false;
  std::uint16_t cropLeft = 0;
  std::uint16_t cropTop = 0;
  std::uint16_t cropRight = 0;
  std::uint16_t cropBottom = 0;
  bool alignLeft = false;
  bool alignTop = false;
  bool alignRight = false;
  bool alignBottom = false;
  std::int32_t resizeWidth = 0;  // client size given before scaling; both > 0 to apply
  std::int32_t resizeHeight = 0;
  friend bool operator==(const ScalingSettings&, const ScalingSettings&) = default;
};

// The command line's, for every window that no listed game's own settings
// claim; the bands take their colour from them. Written by the option appliers
// during start-up, read-only afterwards.
extern ScalingSettings scalingSettings;
