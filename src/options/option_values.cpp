#include "options/option_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// The whole-number value of the leading digits, saturating past `limit`.
std::int64_t leadingDigitsValue(const std::string& text, size_t& position, std::int64_t limit) {
  std::int64_t value = 0;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
    value = std::min(value * 10 + (text[position] - '0'), limit);
  }
  return value;
}

// strtod's result for a decimal text whose value does not fit a double:
// infinity above the range, 0 below it.
double outOfRangeReal(const std::string& decimal) {
  const auto point = decimal.find('.');
  const bool wholePartNonZero = decimal.find_first_not_of('0') < point;
  return wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
}

// from_chars reads "." as the decimal point whatever the C locale says and
// stops where the number ends, so "1.5.2" gives 1.5 and "2." gives 2.
double decimalValue(const std::string& text) {
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return outOfRangeReal(text);
  return result.ec == std::errc() ? value : 0.0;
}

}  // namespace

std::int32_t digitsValue(const std::string& digits) {
  size_t position = 0;
  return static_cast<std::int32_t>(leadingDigitsValue(digits, position, kInt32Max));
}

std::optional<std::int32_t> leadingInteger(const std::string& text) {
  size_t position = text.find_first_not_of(" \t\n\v\f\r");
  if (position == std::string::npos) return std::nullopt;
  const bool negative = text[position] == '-';
  if (text[position] == '-' || text[position] == '+') ++position;
  const size_t digitsStart = position;
  const std::int64_t magnitude = leadingDigitsValue(text, position, -kInt32Min);
  if (position == digitsStart) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : std::min(magnitude, kInt32Max));
}

std::uint32_t parseColour(const std::string& text) {
  if (text == "gray") return 0x808080;
  if (text == "white") return 0xFFFFFF;
  const TextList parts = splitText(text, ',');
  if (parts.size() != 3) return 0;
  std::uint32_t colour = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!isAllDigits(parts[i])) return 0;
    const std::int32_t channel = digitsValue(parts[i]);
    if (channel > 255) return 0;
    colour |= static_cast<std::uint32_t>(channel) << (8 * i);
  }
  return colour;
}

// A decimal too long for a double would be infinity, which no factor, float
// conversion or offset product survives. Clamping rather than refusing keeps
// a huge ratio meaning "as large as it goes", and the whole-number ceiling
// makes both spellings of a long number agree.
std::optional<double> wellFormedRealNumber(const std::string& text, int logicalDpiX) {
  constexpr double kLargestRatio = kInt32Max;
  double value = 0.0;
  if (text == "system") {
    value = logicalDpiX / 96.0;
  } else if (isAllDigits(text)) {
    value = digitsValue(text);
  } else if (isDecimalText(text)) {
    value = decimalValue(text);
  } else {
    return std::nullopt;
  }
  return std::min(value, kLargestRatio);
}

double parseRealNumber(const std::string& text, int logicalDpiX) {
  return wellFormedRealNumber(text, logicalDpiX).value_or(0.0);
}

std::optional<SizeValue> wellFormedSize(const std::string& text, Size desktop) {
  const TextList parts = splitText(text, 'x');
  if (parts.size() != 2 || !isAllDigits(parts[0]) || !isAllDigits(parts[1])) return std::nullopt;
  const SizeValue size{digitsValue(parts[0]), digitsValue(parts[1])};
  if (size.width > desktop.width || size.height > desktop.height) return std::nullopt;
  return size;
}

SizeValue parseSize(const std::string& text, Size desktop) {
  return wellFormedSize(text, desktop).value_or(SizeValue{});
}

std::optional<SideMarks> sideMarks(const TextList& parts) {
  SideMarks marks;
  for (const auto& part : parts) {
    if (part == "left" || part == "l") {
      marks.left = true;
    } else if (part == "top" || part == "t") {
      marks.top = true;
    } else if (part == "right" || part == "r") {
      marks.right = true;
    } else if (part == "bottom" || part == "b") {
      marks.bottom = true;
    } else {
      return std::nullopt;
    }
  }
  return marks;
}

std::optional<SideMarks> parseAlign(const std::string& value) {
  if (value.empty()) return std::nullopt;
  const TextList parts = splitText(value, ',');
  if (parts.size() > 2) return std::nullopt;
  const auto marks = sideMarks(parts);
  if (!marks || marks->contradictory()) return std::nullopt;
  return marks;
}

namespace {

// What a crop value stores, and whether the value fits the grammar.
struct CropReading {
  CropChoice choice;
  bool wellFormed = false;
};

CropReading readCrop(const std::string& value, Size desktop) {
  if (value.empty()) return {CropChoice{true, std::nullopt}, true};
  if (startsWithChar(value, ',') || endsWithChar(value, ',')) return {};
  const TextList parts = splitText(value, ',');
  if (parts.size() > 4) return {};

  if (parts[0].find('x') != std::string::npos) {
    // Size form: a size, then at most two anchors. An invalid size or one
    // larger than the desktop still stores the anchors, with a size of 0 by 0.
    if (parts.size() > 3) return {};
    const auto anchors = sideMarks(TextList(parts.begin() + 1, parts.end()));
    if (!anchors) return {};
    if (anchors->contradictory()) return {CropChoice{false, std::nullopt}};
    const std::optional<SizeValue> size = wellFormedSize(parts[0], desktop);
    const SizeValue stored = size.value_or(SizeValue{});
    CropFields fields;
    fields.width = static_cast<std::uint16_t>(stored.width);
    fields.height = static_cast<std::uint16_t>(stored.height);
    fields.anchors = *anchors;
    return {CropChoice{std::nullopt, fields}, size.has_value()};
  }

  if (isAllDigits(parts[0])) {
    // Inset form: each number keeps only its low 16 bits, so numbers above
    // 65535 and negative later parts wrap around.
    std::uint16_t insets[4] = {};
    for (size_t i = 0; i < parts.size(); ++i) {
      const auto number = static_cast<std::uint32_t>(leadingInteger(parts[i]).value_or(0));
      insets[i] = static_cast<std::uint16_t>(number & 0xFFFF);
    }
    CropFields fields;
    fields.left = insets[0];
    fields.top = insets[1];
    fields.right = insets[2];
    fields.bottom = insets[3];
    return {CropChoice{std::nullopt, fields}, true};
  }

  // Side form: one or two anchors and overscale.
  if (parts.size() > 2) return {};
  const auto anchors = sideMarks(parts);
  if (!anchors) return {};
  if (anchors->contradictory()) return {CropChoice{false, std::nullopt}};
  CropFields fields;
  fields.anchors = *anchors;
  return {CropChoice{true, fields}, true};
}

}  // namespace

CropChoice parseCrop(const std::string& value, Size desktop) {
  return readCrop(value, desktop).choice;
}

bool isWellFormedCrop(const std::string& value, Size desktop) {
  return readCrop(value, desktop).wellFormed;
}

// A value with no number in it counts as no value, so it
// waits the default 500 ms like an empty one; a number past 32 bits saturates
// at 2147483647 ms, as strtol with a 32-bit long does; a negative number
// (possible only behind a leading \v or \f, since "-" starts an option name)
// becomes 0, which scales at once.
std::int32_t scaleDelay(const std::string& value) {
  constexpr std::int32_t kDefaultDelay = 500;
  if (value.empty()) return kDefaultDelay;
  const auto number = leadingInteger(value);
  if (!number) return kDefaultDelay;
  return std::max(*number, 0);
}

std::optional<bool> localeIsRussian(const std::string& value) {
  if (value == "ru") return true;
  if (value == "en") return false;
  return std::nullopt;
}
