#pragma once

#include <windows.h>

// Carries out the command of a chosen tray menu item (its WM_COMMAND id);
// ids that name no command do nothing. Exit is a leave and never comes here.
void carryOutMenuCommand(unsigned commandId);

// Posted to the main window, which opens the "How to use" dialog when it
// gets it: outside every request, since the dialog waits for the user.
constexpr UINT showHowToUseMessage = WM_APP + 2;
