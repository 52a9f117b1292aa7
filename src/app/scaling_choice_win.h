#pragma once

#include <windows.h>

#include "options/game_settings.h"

// The settings each scaling is given: those of the listed game whose window it
// is, by the same whole-path match as the show hook's, else the command line's.
void keepListedGameSettings(const GameSettingsList& games);  // once, at start-up
ScalingSettings settingsForWindow(HWND window);
