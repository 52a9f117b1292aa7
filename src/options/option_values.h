#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry_types.h"
#include "options/text_ops.h"

// The value grammars of the options, as pure functions of the (lower-case)
// option value and of the measurements they need.

// "gray", "white" or "R,G,B" with each part 0 to 255: 0x00BBGGRR. Anything else: 0.
std::uint32_t parseColour(const std::string& text);

// "system": logicalDpiX / 96; a whole number; a decimal number with ".";
// empty for anything else. Every result saturates at 2147483647.
std::optional<double> wellFormedRealNumber(const std::string& text, int logicalDpiX);
// The same, with 0.0 for anything else.
double parseRealNumber(const std::string& text, int logicalDpiX);

struct SizeValue {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const SizeValue&, const SizeValue&) = default;
};

// "WxH" with both parts all digits and within the desktop; otherwise empty.
std::optional<SizeValue> wellFormedSize(const std::string& text, Size desktop);
// The same, with 0 by 0 otherwise.
SizeValue parseSize(const std::string& text, Size desktop);

// A text of decimal digits as a 32-bit signed number, saturating at 2147483647.
std::int32_t digitsValue(const std::string& digits);

// The standard string-to-integer conversion in 32 bits (strtol where long has
// 32 bits): leading white space, an optional sign, then the leading digits;
// saturates at the 32-bit limits. Empty when no digit follows the sign.
std::optional<std::int32_t> leadingInteger(const std::string& text);

// Marks of the side keywords "left"/"l", "top"/"t", "right"/"r", "bottom"/"b".
struct SideMarks {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  bool contradictory() const { return (left && right) || (top && bottom); }
  friend bool operator==(const SideMarks&, const SideMarks&) = default;
};

// Empty when some part is not a side keyword. Keywords may repeat.
std::optional<SideMarks> sideMarks(const TextList& parts);

// The align flags to store; empty when the value changes nothing.
std::optional<SideMarks> parseAlign(const std::string& value);

// The ten crop fields, always written together.
struct CropFields {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  SideMarks anchors;
  std::uint16_t left = 0;
  std::uint16_t top = 0;
  std::uint16_t right = 0;
  std::uint16_t bottom = 0;
  friend bool operator==(const CropFields&, const CropFields&) = default;
};

// What a crop value writes: each part only when it is set.
struct CropChoice {
  std::optional<bool> overscale;
  std::optional<CropFields> fields;
  friend bool operator==(const CropChoice&, const CropChoice&) = default;
};

// The value of a crop option that is present ("" for overscale alone).
CropChoice parseCrop(const std::string& value, Size desktop);

// Does the crop value fit its grammar. Some values outside it still make parseCrop
// store something: a size form whose size is no valid size stores 0 by 0 with its
// anchors, and contradicting anchors turn overscale off.
bool isWellFormedCrop(const std::string& value, Size desktop);

// Milliseconds before the scaling at start, for a scale option that is present.
std::int32_t scaleDelay(const std::string& value);

// true for "ru", false for "en", empty for anything else.
std::optional<bool> localeIsRussian(const std::string& value);
