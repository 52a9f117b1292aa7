#pragma once

#include "options/scaling_settings.h"

// What the options decide outside ScalingSettings. The start-up code hands
// hotkeysEnabled to registerHotkeys and arms the delayed scaling when
// scaleAtStart is set.
struct StartOptions {
  bool hotkeysEnabled = true;
  bool scaleAtStart = false;
  int scaleDelayMs = 500;
  friend bool operator==(const StartOptions&, const StartOptions&) = default;
};

extern StartOptions startOptions;

// The appliers, run once at start-up after parseCommandLine. Each reads the
// process-wide OptionMap and writes scalingSettings or startOptions; none
// reports an error. Assigning `scalingSettings = {}; startOptions = {};`
// puts everything back to the defaults.

// true for Russian, false for English.
bool applyLocale();
void applyBackground();
void applyHotkeys();
void applyRatio();
void applyMaxRatio();
void applyFractional();
void applyResize();
void applyCrop();
void applyAlign();
void applyClipCursor();
void applyScale();
