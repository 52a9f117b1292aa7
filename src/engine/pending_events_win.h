#pragma once

#include <windows.h>

#include "engine/pending_events.h"

// The events the hooks report, kept until it is their turn. Moves and the
// destruction count only for the target named here; a new target drops what
// was kept for another.
void holdEventsOf(HWND target);
void noteForegroundChanged(HWND window);
void noteTargetMoved(HWND window);
void noteTargetDestroyed(HWND window);

struct HeldEvents {
  PendingEvents pending;
  HWND foreground = nullptr;  // the window the last foreground change brought
};

// What is kept, which is then forgotten.
HeldEvents takeHeldEvents();
