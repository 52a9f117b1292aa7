#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/geometry_types.h"
#include "driver_mouse.h"

// The program's icon in the Wine taskbar's notification area, read from the screen as a user
// sees it. The test desktop shows no other icon there.

enum class IconColour { none, blue, green };

// Where the icon's ink (its frame and arrows) is on the taskbar; empty when no icon shows.
Rect trayIconArea();
// Blue normally, green while a delayed scaling waits.
IconColour trayIconColour();
testing::AssertionResult trayIconShows(IconColour colour);

// Presses the button on the icon; the place pressed, or nothing when no icon shows in time.
std::optional<Point> pressTrayIcon(MouseButton button);

// The tooltip the taskbar shows with the pointer resting on the icon; empty when none shows.
std::wstring trayTooltip();

// What a user reaching for the notification area brings about: the taskbar comes to the
// front. Wine does not report that foreground change, so the driver announces it as Windows
// does.
void bringTaskbarToFront();
