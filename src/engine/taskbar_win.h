#pragma once

#include "common/geometry_types.h"

// The shell's taskbar, hidden while the picture would overlap it and shown
// again only by the end of the scaling, never by a later layout.
bool overlapsTaskbar(const Rect& region);
void hideTaskbar();
// Shows it only when we hid it.
void showTaskbarAgain();
