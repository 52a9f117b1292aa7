#pragma once

#include "common/geometry_types.h"

// The program's icon in the Wine taskbar's notification area, read from the screen as a user
// sees it. The test desktop shows no other icon there. Needs no test framework: the demo
// uses it too.

enum class IconColour { none, blue, green };

// Where the icon's ink (its frame and arrows) is on the taskbar; empty when no icon shows.
Rect trayIconArea();
// Blue normally, green while a delayed scaling waits.
IconColour trayIconColour();

// What a user reaching for the notification area brings about: the taskbar comes to the
// front. Wine does not report that foreground change, so the driver announces it as Windows
// does, once the taskbar is in front.
void bringTaskbarToFront();
