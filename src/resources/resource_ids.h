// Ids of the program's resources, read by the resource script and by C++ code alike.
// Plain #defines only: the resource compilers understand nothing else.
#ifndef PIXELFOLD_RESOURCES_RESOURCE_IDS_H
#define PIXELFOLD_RESOURCES_RESOURCE_IDS_H

// The application icon, also the About window's; the same picture as the tray's normal icon.
#define PIXELFOLD_ICON_APPLICATION 101
// The tray icon normally, and while a delayed scaling waits.
#define PIXELFOLD_ICON_TRAY_NORMAL 200
#define PIXELFOLD_ICON_TRAY_WAITING 210

#endif
