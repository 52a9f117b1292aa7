/*
 * Gives GoogleTest a text form for the option records, so that a failed comparison shows field
 * values instead of raw bytes. GoogleTest finds each PrintTo through the type of its argument, and
 * the printers for larger records call those for the records inside them. They are inline so that
 * several test sources can include the header.
 */
#pragma once

#include <ostream>

#include "options/option_appliers.h"
#include "options/option_values.h"
#include "options/scaling_settings.h"

// Readable failure messages for the records of the options subsystem.

inline void PrintTo(const SideMarks& m, std::ostream* out) {
  *out << (m.left ? "L" : "-") << (m.top ? "T" : "-") << (m.right ? "R" : "-")
       << (m.bottom ? "B" : "-");
}

inline void PrintTo(const SizeValue& s, std::ostream* out) { *out << s.width << "x" << s.height; }

// Sides print as four places, with a dash for one not set, so right alone reads "--R-".
inline void PrintTo(const CropFields& c, std::ostream* out) {
  *out << "size " << c.width << "x" << c.height << " anchors ";
  PrintTo(c.anchors, out);
  *out << " insets " << c.left << "," << c.top << "," << c.right << "," << c.bottom;
}

inline void PrintTo(const CropChoice& c, std::ostream* out) {
  *out << "{overscale ";
  // This asks whether a switch is stored, not whether it is on; a stored false must print as
  // "false", not "unset".
  if (c.overscale) {
    *out << (*c.overscale ? "true" : "false");
  } else {
    *out << "unset";
  }
  *out << ", fields ";
  if (c.fields) {
    PrintTo(*c.fields, out);
  } else {
    *out << "unset";
  }
  *out << "}";
}

// Only the colour is in hexadecimal. The stream keeps std::hex until told otherwise, so without
// std::dec the crop, inset and resize numbers after it would print in hexadecimal too.
inline void PrintTo(const ScalingSettings& s, std::ostream* out) {
  *out << "{fractional " << s.fractional << ", clipCursor " << s.clipCursor << ", cropOverscale "
       << s.cropOverscale << ", backgroundColor 0x" << std::hex << s.backgroundColor << std::dec
       << ", backgroundEnabled " << s.backgroundEnabled << ", ratio " << s.ratio << ", maxRatio "
       << s.maxRatio << ", crop " << s.cropWidth << "x" << s.cropHeight << " anchors "
       << (s.cropAnchorLeft ? "L" : "-") << (s.cropAnchorTop ? "T" : "-")
       << (s.cropAnchorRight ? "R" : "-") << (s.cropAnchorBottom ? "B" : "-") << " insets "
       << s.cropLeft << "," << s.cropTop << "," << s.cropRight << "," << s.cropBottom << ", align "
       << (s.alignLeft ? "L" : "-") << (s.alignTop ? "T" : "-") << (s.alignRight ? "R" : "-")
       << (s.alignBottom ? "B" : "-") << ", resize " << s.resizeWidth << "x" << s.resizeHeight
       << "}";
}

inline void PrintTo(const StartOptions& s, std::ostream* out) {
  *out << "{hotkeysEnabled " << s.hotkeysEnabled << ", scaleAtStart " << s.scaleAtStart
       << ", scaleDelayMs " << s.scaleDelayMs << "}";
}
