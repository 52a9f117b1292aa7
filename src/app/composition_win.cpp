#include "app/composition_win.h"

#include <dwmapi.h>
#include <windows.h>

#include "engine/magnification_win.h"

bool compositionAvailable() {
  if (!usesFallbackTransform()) return true;
  BOOL enabled = FALSE;
  DwmIsCompositionEnabled(&enabled);
  return enabled != FALSE;
}
