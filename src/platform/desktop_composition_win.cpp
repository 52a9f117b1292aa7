/*
 * Binds the composition query on the first call, keeps the pointer, and asks again on every call.
 */
#include "platform/desktop_composition_win.h"

#include <windows.h>

#include "platform/library_loader_win.h"

namespace {
using CompositionEnabledCall = HRESULT(WINAPI*)(BOOL* enabled);
}  // namespace

bool compositionOn() {
  static const CompositionEnabledCall isEnabled =
      entryPoint<CompositionEnabledCall>(loadLibraryByName("dwmapi"), "DwmIsCompositionEnabled");
  // Remains the answer when the entry point is missing.
  BOOL enabled = FALSE;
  if (isEnabled) isEnabled(&enabled);
  return enabled != FALSE;
}
