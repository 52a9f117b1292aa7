// Feeds arbitrary bytes as the command line through the tokenizer and the
// option appliers, and stops at once when a guarantee of the option map or of
// the scaling settings does not hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "options/option_appliers.h"
#include "options/option_map.h"
#include "options/text_ops.h"
#include "require_invariant.h"

namespace {

// Takes the text only to compare it; the map comes from the state parseCommandLine leaves behind,
// so that call must come first and with the same text.
void checkOptionMap(const std::string& commandLine) {
  require(commandLineText() == commandLine, "commandLineText keeps the text unchanged");
  for (const auto& [name, value] : optionMap()) {
    require(name.find(' ') == std::string::npos, "a name holds no space");
    require(value.find(' ') == std::string::npos, "a value holds no space");
    require(!startsWithChar(value, '-'), "a value never begins with -");
    // The search covers the string's whole length, so a NUL in the middle is found too.
    require(value.find('\0') == std::string::npos, "a value holds no NUL");
    require(lowerText(value) == value, "a value is lower-case");
  }
}

// A desktop of the Wine test machine at 150 %.
const OptionMeasurements measured{{1920, 1080}, 144, false};

// The limits on crop and resize sizes come from measured, so the settings must have been applied
// with those same measurements: 1920 across and 1080 down.
void checkSettings(const AppliedOptions& applied) {
  const ScalingSettings& s = applied.settings;
  const StartOptions& start = applied.start;
  const Size desktop = measured.desktop;
  require(!(s.alignLeft && s.alignRight), "alignLeft and alignRight");
  require(!(s.alignTop && s.alignBottom), "alignTop and alignBottom");
  require(!(s.cropAnchorLeft && s.cropAnchorRight), "cropAnchorLeft and cropAnchorRight");
  require(!(s.cropAnchorTop && s.cropAnchorBottom), "cropAnchorTop and cropAnchorBottom");
  // One non-zero field is enough to mark a group as used, so a width with a height of 0 still
  // rules out every inset.
  const bool sizeGroup = s.cropWidth != 0 || s.cropHeight != 0;
  const bool insetGroup =
      s.cropLeft != 0 || s.cropTop != 0 || s.cropRight != 0 || s.cropBottom != 0;
  require(!(sizeGroup && insetGroup), "at most one crop group is non-zero");
  require(s.cropWidth <= desktop.width && s.cropHeight <= desktop.height,
          "the crop size fits the desktop");
  require(s.resizeWidth >= 0 && s.resizeHeight >= 0, "the resize size is not negative");
  require(s.resizeWidth <= desktop.width && s.resizeHeight <= desktop.height,
          "the resize size fits the desktop");
  // Any comparison with NaN is false, so this one test rejects NaN as well as negative numbers;
  // infinity passes.
  require(s.ratio >= 0.0, "ratio is not negative (nor NaN)");
  require(s.maxRatio >= 0.0, "maxRatio is not negative (nor NaN)");
  require((s.backgroundColor & 0xFF000000u) == 0, "the colour's top byte is 0");
  require(s.backgroundEnabled || s.backgroundColor == 0, "no colour without a background");
  require(start.scaleDelayMs >= 0, "the delay is not negative");
  // An implication written as an or: with scaleAtStart set, any delay that passed the check above
  // will do.
  require(start.scaleAtStart || start.scaleDelayMs == 500,
          "the delay stays at its default without scale");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes carry no terminator and may contain NULs, so the length is passed explicitly.
  const std::string commandLine(reinterpret_cast<const char*>(data), size);
  parseCommandLine(commandLine);
  checkOptionMap(commandLine);
  checkSettings(applyOptions(optionMap(), measured));
  return 0;
}
