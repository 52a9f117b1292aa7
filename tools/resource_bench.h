#pragma once

#include <windows.h>

#include <chrono>
#include <optional>

#include "linux_probe.h"

// CPU time of pixelfold.exe and of the bare window program over the same quiet spell, in ms.
struct IdleCpu {
  std::optional<long long> pixelfold;
  std::optional<long long> bare;
};

struct ResourceFigures {
  IdleCpu notScaled;
  IdleCpu scaled;
  // Resident memory while the game is scaled and the four bands are shown, in kB.
  std::optional<long long> pixelfoldKilobytes;
  std::optional<long long> baselineKilobytes;
};

constexpr auto idleSpell = std::chrono::seconds(30);

// With the game in front: pixelfold.exe and the bare window program left alone, then the game
// scaled by pixelfold.exe and left alone again; then the same scaling by the baseline.
ResourceFigures measureResources(const LinuxProbe& probe, HWND game);
