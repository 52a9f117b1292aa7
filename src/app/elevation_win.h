#pragma once

// True when the process's token is an effective member of the local
// Administrators group: under User Account Control, only when elevated.
bool isRunningAsAdministrator();

// Asks the shell to start this executable elevated with the same command line,
// in the same working folder. This copy goes on; the elevated copy replaces it
// at its start. Whether the user agreed is not reported.
void restartAsAdministrator();
