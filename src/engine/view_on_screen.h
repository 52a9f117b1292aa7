#pragma once

#include "common/geometry_types.h"
#include "engine/geometry.h"

// A window that was not moved where the layout wanted it (it refused the
// move, or runs with higher rights) is scaled where it is: the visible region
// is cut to the screen and the source area kept on it, so the view never
// shows the desktop beside the game and no band turns inside out. A window
// that was placed as planned is left as it is.
ScaleLayout keepViewOnScreen(ScaleLayout layout, Size screen);
