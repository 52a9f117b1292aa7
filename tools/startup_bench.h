#pragma once

#include <vector>

// Start-up times in microseconds, from CreateProcess until the program waits for input in its
// message loop (WaitForInputIdle): pixelfold.exe, with its tray icon shown by then, and the
// bare window program, taking turns, one figure per start.
struct StartupTimes {
  std::vector<double> pixelfold;
  std::vector<double> bare;
  bool complete = false;  // every start reached its loop
};

StartupTimes measureStartup(int rounds);
