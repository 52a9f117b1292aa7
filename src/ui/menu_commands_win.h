#pragma once

#include <windows.h>

// Carries out the command of a chosen tray menu item (its WM_COMMAND id);
// ids that name no command do nothing.
void onMenuCommand(WORD commandId);
