#include "options/game_settings.h"

#include <algorithm>

#include "options/option_values.h"

namespace {

struct ScalingOption {
  const char* longName;
  const char* shortName;
  bool (*fits)(const std::string& value, const OptionMeasurements& measured);
};

bool anyValue(const std::string&, const OptionMeasurements&) { return true; }

bool fitsRealNumber(const std::string& value, const OptionMeasurements& measured) {
  return wellFormedRealNumber(value, measured.logicalDpiX).has_value();
}

bool fitsSize(const std::string& value, const OptionMeasurements& measured) {
  return wellFormedSize(value, measured.desktop).has_value();
}

bool fitsCrop(const std::string& value, const OptionMeasurements& measured) {
  return isWellFormedCrop(value, measured.desktop);
}

bool fitsAlign(const std::string& value, const OptionMeasurements&) {
  return parseAlign(value).has_value();
}

// The options that belong to one game. The others decide how the program
// starts ("nohotkeys", "scale", "locale") or what it creates at start-up
// ("background").
constexpr ScalingOption scalingOptions[] = {
    {"ratio", "r", fitsRealNumber}, {"maxratio", "mxr", fitsRealNumber},
    {"fractional", "f", anyValue},  {"resize", "rs", fitsSize},
    {"crop", "c", fitsCrop},        {"align", "a", fitsAlign},
    {"clipcursor", "cc", anyValue},
};

// A value that does not fit is left out rather than read as the command line
// reads it (often as "none"), so that the command line's setting stays.
OptionMap wellFormedScalingOptions(const OptionMap& line, const OptionMeasurements& measured) {
  OptionMap kept;
  for (const ScalingOption& option : scalingOptions) {
    const std::string name = presentName(line, option.longName, option.shortName);
    if (!name.empty() && option.fits(valueOf(line, name), measured)) {
      kept[name] = valueOf(line, name);
    }
  }
  return kept;
}

// The crop of a line replaces the command line's as a whole: mixed, the two
// would make a crop that no command line can give.
void clearCrop(ScalingSettings& settings) {
  const ScalingSettings none;
  settings.cropOverscale = none.cropOverscale;
  settings.cropWidth = none.cropWidth;
  settings.cropHeight = none.cropHeight;
  settings.cropAnchorLeft = none.cropAnchorLeft;
  settings.cropAnchorTop = none.cropAnchorTop;
  settings.cropAnchorRight = none.cropAnchorRight;
  settings.cropAnchorBottom = none.cropAnchorBottom;
  settings.cropLeft = none.cropLeft;
  settings.cropTop = none.cropTop;
  settings.cropRight = none.cropRight;
  settings.cropBottom = none.cropBottom;
}

}  // namespace

ScalingSettings withLineOptions(const ScalingSettings& commandLine, const OptionMap& line,
                                const OptionMeasurements& measured) {
  const OptionMap options = wellFormedScalingOptions(line, measured);
  ScalingSettings settings = commandLine;
  if (!presentName(options, "crop", "c").empty()) clearCrop(settings);
  applyScalingOptions(options, measured, settings);
  return settings;
}

GameSettingsList settingsOfListedGames(const ListedGames& games, const ScalingSettings& commandLine,
                                       const OptionMeasurements& measured) {
  GameSettingsList list;
  list.reserve(games.size());
  for (const ListedGame& game : games) {
    list.push_back({game.path, withLineOptions(commandLine, game.options, measured)});
  }
  return list;
}

// Lowering the path in full, as the listed ones are, lets a folder with
// capitals outside A to Z (Cyrillic, accented Latin) match the line naming it.
const ScalingSettings* listedGameSettings(const GameSettingsList& games, const std::string& path) {
  const std::string lowered = lowerText(path);
  const auto found = std::find_if(games.begin(), games.end(),
                                  [&](const GameSettings& game) { return game.path == lowered; });
  return found == games.end() ? nullptr : &found->settings;
}
