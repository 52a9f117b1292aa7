#pragma once

#include <windows.h>

// The DPI of the test desktop for the programs started while this lives: the prefix's
// "LogPixels", which Wine reads when a program starts. Puts the earlier setting back, so that
// the rest of the suite runs at the DPI it always had. Needs no test framework: the demo uses
// it too.
struct ScopedLogPixels {
  explicit ScopedLogPixels(DWORD dpi);
  ~ScopedLogPixels();
  ScopedLogPixels(const ScopedLogPixels&) = delete;
  ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;
  bool set = false;
  bool hadEarlier = false;
  DWORD earlier = 0;
};
