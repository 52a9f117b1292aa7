#pragma once

#include <windows.h>

#include "options/scaling_settings.h"
#include "triggers/keyboard_rules.h"

// The doors into the scaling. Each hands its input over as a request; see
// dispatcher.h for the order in which they are carried out.
void handShortcut(ShortcutAction action);  // WM_HOTKEY and the keyboard hook
void handMenuCommand(unsigned commandId);
void handListedWindowShown(HWND window, const ScalingSettings& settings);
void handDelayedScalingDue();
void handTargetEvents();
void handShellRestarted();  // the shell announced itself ("TaskbarCreated")
void handLeave();           // our window closed or destroyed, the session ends, or Exit
