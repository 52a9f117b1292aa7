#pragma once

#include <windows.h>

#include "options/game_settings.h"

// Every window shown by a listed game is handed on as it appears, with the
// settings of that game. With an empty list nothing is watched, so no event is
// delivered at all.
void watchListedWindows(const GameSettingsList& games,
                        void (*onListedWindowShown)(HWND window, const ScalingSettings& settings));
