/*
 * Turns the parsed option map into settings, each applier looking its option up by long or short
 * name and writing into the object it is handed. applyOptions starts from defaults, while
 * applyScalingOptions also runs over settings already filled, as when withLineOptions lays a
 * listed game's line over the command line's. A scaling applier therefore leaves its fields alone
 * when its option is absent; one that wrote defaults instead would wipe the command line's
 * choices.
 */
#include "options/option_appliers.h"

#include "options/option_values.h"

ScalingSettings scalingSettings;

namespace {

bool isPresent(const OptionMap& options, const char* longName, const char* shortName) {
  return !presentName(options, longName, shortName).empty();
}

}  // namespace

bool applyLocale(const OptionMap& options, bool systemPrefersRussian) {
  const auto russian = localeIsRussian(optionValue(options, "locale", "l"));
  // An empty optional means the value settled nothing, so the system's preference decides.
  return russian ? *russian : systemPrefersRussian;
}

void applyBackground(const OptionMap& options, ScalingSettings& settings) {
  const std::string value = optionValue(options, "background", "bg");
  std::uint32_t colour = 0;
  if (value == "none") {
    settings.backgroundEnabled = false;
  } else if (!value.empty()) {
    colour = parseColour(value);
  }
  // Written in every case: a missing value and "none" both give colour 0, so a run over filled
  // settings would reset their colour.
  settings.backgroundColor = colour;
}

void applyHotkeys(const OptionMap& options, StartOptions& start) {
  start.hotkeysEnabled = !isPresent(options, "nohotkeys", "nohk");
}

void applyRatio(const OptionMap& options, int logicalDpiX, ScalingSettings& settings) {
  const std::string value = optionValue(options, "ratio", "r");
  // The long name wins even without a value: "-ratio -r 2" finds "ratio" empty and leaves the
  // setting as it was.
  if (!value.empty()) settings.ratio = parseRealNumber(value, logicalDpiX);
}

void applyMaxRatio(const OptionMap& options, int logicalDpiX, ScalingSettings& settings) {
  const std::string value = optionValue(options, "maxratio", "mxr");
  if (!value.empty()) settings.maxRatio = parseRealNumber(value, logicalDpiX);
}

void applyFractional(const OptionMap& options, ScalingSettings& settings) {
  // Presence alone counts, so "-fractional 0" turns it on as well, and a listed game's line cannot
  // turn it off.
  if (isPresent(options, "fractional", "f")) settings.fractional = true;
}

void applyResize(const OptionMap& options, Size desktop, ScalingSettings& settings) {
  const std::string value = optionValue(options, "resize", "rs");
  if (value.empty()) return;
  const SizeValue size = parseSize(value, desktop);
  settings.resizeWidth = size.width;
  settings.resizeHeight = size.height;
}

void applyCrop(const OptionMap& options, Size desktop, ScalingSettings& settings) {
  const std::string name = presentName(options, "crop", "c");
  // Tested by name, not by value: a bare "-crop" still reaches parseCrop, with empty text.
  if (name.empty()) return;
  const CropChoice choice = parseCrop(valueOf(options, name), desktop);
  if (choice.overscale) settings.cropOverscale = *choice.overscale;
  // Overscale and the fields arrive separately, so a value can set the first and leave the crop
  // itself unchanged.
  if (!choice.fields) return;
  const CropFields& crop = *choice.fields;
  settings.cropWidth = crop.width;
  settings.cropHeight = crop.height;
  settings.cropAnchorLeft = crop.anchors.left;
  settings.cropAnchorTop = crop.anchors.top;
  settings.cropAnchorRight = crop.anchors.right;
  settings.cropAnchorBottom = crop.anchors.bottom;
  settings.cropLeft = crop.left;
  settings.cropTop = crop.top;
  settings.cropRight = crop.right;
  settings.cropBottom = crop.bottom;
}

void applyAlign(const OptionMap& options, ScalingSettings& settings) {
  const auto marks = parseAlign(optionValue(options, "align", "a"));
  if (!marks) return;
  settings.alignLeft = marks->left;
  settings.alignTop = marks->top;
  settings.alignRight = marks->right;
  settings.alignBottom = marks->bottom;
}

void applyClipCursor(const OptionMap& options, ScalingSettings& settings) {
  if (isPresent(options, "clipcursor", "cc")) settings.clipCursor = true;
}

void applyScale(const OptionMap& options, StartOptions& start) {
  const std::string name = presentName(options, "scale", "s");
  if (name.empty()) return;
  // A bare "-scale" counts too; scaleDelay then gets empty text to turn into a delay.
  start.scaleAtStart = true;
  start.scaleDelayMs = scaleDelay(valueOf(options, name));
}

void applyScalingOptions(const OptionMap& options, const OptionMeasurements& measured,
                         ScalingSettings& settings) {
  applyRatio(options, measured.logicalDpiX, settings);
  applyMaxRatio(options, measured.logicalDpiX, settings);
  applyFractional(options, settings);
  applyResize(options, measured.desktop, settings);
  applyCrop(options, measured.desktop, settings);
  applyAlign(options, settings);
  applyClipCursor(options, settings);
}

AppliedOptions applyOptions(const OptionMap& options, const OptionMeasurements& measured) {
  AppliedOptions applied;
  applied.russian = applyLocale(options, measured.systemPrefersRussian);
  // Kept out of applyScalingOptions, so a listed game's line does not change the background.
  applyBackground(options, applied.settings);
  applyHotkeys(options, applied.start);
  applyScalingOptions(options, measured, applied.settings);
  applyScale(options, applied.start);
  return applied;
}
