#pragma once

#include <string>
#include <vector>

#include "options/auto_scale_list.h"
#include "options/option_appliers.h"
#include "options/scaling_settings.h"

// The settings a listed game's window is scaled with.
struct GameSettings {
  std::string path;  // as in ListedGame
  ScalingSettings settings;
  friend bool operator==(const GameSettings&, const GameSettings&) = default;
};
using GameSettingsList = std::vector<GameSettings>;

// The command line's settings with the scaling options of a line in their place:
// "ratio", "maxratio", "fractional", "resize", "crop", "align" and "clipcursor".
// Each counts under the name the command line would read and only when its value
// fits its grammar; a crop stands for the command line's whole crop. Any other
// option is ignored.
ScalingSettings withLineOptions(const ScalingSettings& commandLine, const OptionMap& line,
                                const OptionMeasurements& measured);

GameSettingsList settingsOfListedGames(const ListedGames& games, const ScalingSettings& commandLine,
                                       const OptionMeasurements& measured);

// The settings of the game whose path (UTF-8) this is: the path is lower-cased
// as the listed ones are and compared with each whole; null when no game has
// it, as for an empty path.
const ScalingSettings* listedGameSettings(const GameSettingsList& games, const std::string& path);
