#pragma once

#include <windows.h>

// Takes the subsystems down and ends the message loop. Runs once per
// destroyed window (the main window takes the bands with it), so every step
// tolerates a repeat.
void exitSequence();

// For the program's own windows: their destruction ends the program, which
// cannot work without them, and so does the end of the session. Every other
// message goes to DefWindowProcW, so WM_CLOSE from another process destroys
// them and so ends the program.
LRESULT CALLBACK exitOnDestroyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
