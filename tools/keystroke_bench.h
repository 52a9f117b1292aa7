#pragma once

#include <vector>

// The time from the SendInput of a key press to its WM_KEYDOWN in a window of the benchmark,
// in microseconds, one figure per press, in three states of the machine taking turns.
struct KeystrokeTimes {
  std::vector<double> alone;   // pixelfold.exe not running
  std::vector<double> idle;    // running idle with both of its shortcuts registered
  std::vector<double> hooked;  // running with Alt+F11 held by the benchmark: its hook is in place
  bool complete = false;       // every press arrived
};

KeystrokeTimes measureKeystrokes(int blocks, int pressesPerBlock);
