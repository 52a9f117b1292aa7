#pragma once

#include <windows.h>

#include "options/auto_scale_list.h"

// Every window shown by a program of the list is handed on as it appears.
// With an empty list nothing is watched, so no event is delivered at all.
void watchListedWindows(const AutoScaleList& list, void (*onListedWindowShown)(HWND window));
