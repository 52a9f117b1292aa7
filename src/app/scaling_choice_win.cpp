#include "app/scaling_choice_win.h"

#include "common/text_conversion.h"
#include "platform/process_path_win.h"

namespace {

// Only the games whose settings differ from the command line's: without one,
// a shortcut reads no path and costs what it did before there were any.
GameSettingsList gamesOfTheirOwn;

}  // namespace

void keepListedGameSettings(const GameSettingsList& games) {
  for (const GameSettings& game : games) {
    if (game.settings != scalingSettings) gamesOfTheirOwn.push_back(game);
  }
}

ScalingSettings settingsForWindow(HWND window) {
  if (gamesOfTheirOwn.empty()) return scalingSettings;
  const ScalingSettings* own =
      listedGameSettings(gamesOfTheirOwn, wideToUtf8(windowProcessImagePath(window)));
  return own ? *own : scalingSettings;
}
