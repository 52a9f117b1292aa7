#pragma once

#include "ui/tray_menu.h"

// What the program makes of a change of state: the tray's icon and items
// show it, the keyboard hook follows scaling mode, and a scaling begun or
// taken off ends a delayed one.
MenuState currentMenuState();
void armDelayedScaling(unsigned milliseconds);
void toggleDelayedScaling();
void cancelDelayedScaling();
// The answers to the scaling's reports but the one that is a door.
void wireScalingReports();
