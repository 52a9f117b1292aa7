#include "options/option_appliers.h"

#include "options/option_map.h"
#include "options/option_values.h"
#include "options/screen_metrics.h"
#include "ui/language.h"

ScalingSettings scalingSettings;
StartOptions startOptions;

namespace {

bool isPresent(const char* longName, const char* shortName) {
  return !presentName(longName, shortName).empty();
}

}  // namespace

bool applyLocale() {
  const auto russian = localeIsRussian(optionValue("locale", "l"));
  return russian ? *russian : systemPrefersRussian();
}

void applyBackground() {
  const std::string value = optionValue("background", "bg");
  std::uint32_t colour = 0;
  if (value == "none") {
    scalingSettings.backgroundEnabled = false;
  } else if (!value.empty()) {
    colour = parseColour(value);
  }
  scalingSettings.backgroundColor = colour;
}

void applyHotkeys() { startOptions.hotkeysEnabled = !isPresent("nohotkeys", "nohk"); }

void applyRatio() {
  const std::string value = optionValue("ratio", "r");
  if (!value.empty()) scalingSettings.ratio = parseRealNumber(value, screenLogicalDpiX());
}

void applyMaxRatio() {
  const std::string value = optionValue("maxratio", "mxr");
  if (!value.empty()) scalingSettings.maxRatio = parseRealNumber(value, screenLogicalDpiX());
}

void applyFractional() {
  if (isPresent("fractional", "f")) scalingSettings.fractional = true;
}

void applyResize() {
  const std::string value = optionValue("resize", "rs");
  if (value.empty()) return;
  const SizeValue size = parseSize(value, desktopWindowSize());
  scalingSettings.resizeWidth = size.width;
  scalingSettings.resizeHeight = size.height;
}

void applyCrop() {
  const std::string name = presentName("crop", "c");
  if (name.empty()) return;
  const CropChoice choice = parseCrop(valueOf(name), desktopWindowSize());
  if (choice.overscale) scalingSettings.cropOverscale = *choice.overscale;
  if (!choice.fields) return;
  const CropFields& crop = *choice.fields;
  scalingSettings.cropWidth = crop.width;
  scalingSettings.cropHeight = crop.height;
  scalingSettings.cropAnchorLeft = crop.anchors.left;
  scalingSettings.cropAnchorTop = crop.anchors.top;
  scalingSettings.cropAnchorRight = crop.anchors.right;
  scalingSettings.cropAnchorBottom = crop.anchors.bottom;
  scalingSettings.cropLeft = crop.left;
  scalingSettings.cropTop = crop.top;
  scalingSettings.cropRight = crop.right;
  scalingSettings.cropBottom = crop.bottom;
}

void applyAlign() {
  const auto marks = parseAlign(optionValue("align", "a"));
  if (!marks) return;
  scalingSettings.alignLeft = marks->left;
  scalingSettings.alignTop = marks->top;
  scalingSettings.alignRight = marks->right;
  scalingSettings.alignBottom = marks->bottom;
}

void applyClipCursor() {
  if (isPresent("clipcursor", "cc")) scalingSettings.clipCursor = true;
}

void applyScale() {
  const std::string name = presentName("scale", "s");
  if (name.empty()) return;
  startOptions.scaleAtStart = true;
  startOptions.scaleDelayMs = scaleDelay(valueOf(name));
}
