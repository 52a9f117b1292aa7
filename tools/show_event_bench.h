#pragma once

#include <optional>

#include "linux_probe.h"

// CPU time spent on one show event of a window that no entry names, in microseconds: by
// pixelfold.exe with a list of 100 entries, half of them with options, and by the yardstick that
// only reads the path of the window's process.
struct ShowEventCost {
  std::optional<double> pixelfoldMicroseconds;
  std::optional<double> baselineMicroseconds;
};

// Both run at once and get the same burst of show events of a window of this process.
ShowEventCost measureShowEventCost(const LinuxProbe& probe);
