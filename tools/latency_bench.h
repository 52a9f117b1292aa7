#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Latencies of one scaler with one game window: from the SendInput of Alt+F11 to the
// MagSetFullscreenTransform that it caused, in microseconds, one per scaling press. Each
// scaling press is followed by one that undoes it.
struct LatencyRun {
  std::vector<double> microseconds;
  int repeatedPresses = 0;  // presses that Wine lost and that were sent again
  bool complete = false;    // every press was answered
};

// Starts the scaler (pixelfold.exe or the baseline), presses Alt+F11 twice per round with the
// game in front, and ends the scaler.
LatencyRun measureLatency(const std::wstring& scalerPath, HWND game, int rounds);

double median(std::vector<double> values);
