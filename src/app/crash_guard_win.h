#pragma once

// A crash must not leave the taskbar hidden and the cursor confined: the
// process-wide unhandled-exception filter gives both back, then lets the
// exception take its usual course.
void installCrashGuard();
