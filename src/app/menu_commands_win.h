#pragma once

// Carries out the command of a chosen tray menu item (its WM_COMMAND id);
// ids that name no command do nothing. Exit is a leave and never comes here.
void carryOutMenuCommand(unsigned commandId);
