#pragma once

// The empty file "settings" in the current directory records that the
// "How to use" dialog was shown once there; nothing reads its content.
bool firstRunMarkerExists();
bool createFirstRunMarker();
