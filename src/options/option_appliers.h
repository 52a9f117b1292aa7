#pragma once

#include "common/geometry_types.h"
#include "options/option_map.h"
#include "options/scaling_settings.h"

// What the options decide outside ScalingSettings.
struct StartOptions {
  bool hotkeysEnabled = true;
  bool scaleAtStart = false;  // the window in front is scaled once after the delay
  int scaleDelayMs = 500;
  friend bool operator==(const StartOptions&, const StartOptions&) = default;
};

// What the option values depend on besides the command line, measured once at start-up.
struct OptionMeasurements {
  Size desktop;          // the desktop window's rectangle
  int logicalDpiX = 96;  // of the screen; 0 when it could not be measured
  bool systemPrefersRussian = false;
};

struct AppliedOptions {
  bool russian = false;  // the interface language; English otherwise
  ScalingSettings settings;
  StartOptions start;
  friend bool operator==(const AppliedOptions&, const AppliedOptions&) = default;
};

// Every option applier, in the order of the start-up sequence. No option reports an error:
// a value outside its grammar leaves its setting at the default or a neutral value.
AppliedOptions applyOptions(const OptionMap& options, const OptionMeasurements& measured);

// The appliers of the options that decide how a window is scaled, from "ratio" to
// "clipcursor", in the order of the start-up sequence.
void applyScalingOptions(const OptionMap& options, const OptionMeasurements& measured,
                         ScalingSettings& settings);

// The appliers one by one; each writes only the fields of its option.
bool applyLocale(const OptionMap& options, bool systemPrefersRussian);
void applyBackground(const OptionMap& options, ScalingSettings& settings);
void applyHotkeys(const OptionMap& options, StartOptions& start);
void applyRatio(const OptionMap& options, int logicalDpiX, ScalingSettings& settings);
void applyMaxRatio(const OptionMap& options, int logicalDpiX, ScalingSettings& settings);
void applyFractional(const OptionMap& options, ScalingSettings& settings);
void applyResize(const OptionMap& options, Size desktop, ScalingSettings& settings);
// Writes the ten crop fields together, and cropOverscale where the value says.
void applyCrop(const OptionMap& options, Size desktop, ScalingSettings& settings);
void applyAlign(const OptionMap& options, ScalingSettings& settings);
void applyClipCursor(const OptionMap& options, ScalingSettings& settings);
void applyScale(const OptionMap& options, StartOptions& start);
