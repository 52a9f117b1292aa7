#pragma once

#include "common/geometry_types.h"

// The shell's taskbar, hidden while the picture would overlap it and shown
// again only by the end of the scaling, never by a later layout. Shown and
// hidden without waiting for the shell, which may not answer.
bool overlapsTaskbar(const Rect& region);
void hideTaskbar();
// Shows it only when we hid it.
void showTaskbarAgain();
// The shell restarted: its new taskbar is hidden too while ours is.
void findTaskbarAgain();
