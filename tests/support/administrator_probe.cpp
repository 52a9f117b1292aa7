// Answers the program's own administrator test from inside a process, as its exit code:
// 1 when the process is an administrator, 0 when it is not. Under Wine every process is one
// unless it was started with a restricted token.

#include <windows.h>

#include "app/elevation_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return isRunningAsAdministrator() ? 1 : 0; }
