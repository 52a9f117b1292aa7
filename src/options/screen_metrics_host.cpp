// The host build has no screen: it reports a fixed 1920 by 1080 desktop at
// 96 pixels per inch, the values of the Wine test desktop.
#include "options/screen_metrics.h"

Size desktopWindowSize() { return Size{1920, 1080}; }

int screenLogicalDpiX() { return 96; }
