#pragma once

#include <windows.h>

// Windows reports every foreground change with EVENT_SYSTEM_FOREGROUND; under Wine the test
// windows announce their own. WM_ACTIVATE is not enough for that: Wine brings a window to the
// front without it when the window is already the active one of its thread, as it is after it
// was activated late, just after another window had taken the front. So a test window also
// looks every 50 ms (a timer it sets with startForegroundWatch) and announces a front it has
// not announced yet.
struct ForegroundAnnouncer {
  bool announced = false;  // the window announced that it is in front, and still is
};

constexpr UINT_PTR foregroundWatchTimer = 0xF0;

inline void announceForeground(ForegroundAnnouncer& announcer, HWND window) {
  announcer.announced = true;
  NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, window, OBJID_WINDOW, CHILDID_SELF);
}

inline void startForegroundWatch(HWND window) {
  SetTimer(window, foregroundWatchTimer, 50, nullptr);
}

// From WM_ACTIVATE. Only a window that is in front is announced, as Windows reports it: Wine
// also activates a window in its own thread while another one has the front.
inline void onActivation(ForegroundAnnouncer& announcer, HWND window, WPARAM wParam) {
  if (LOWORD(wParam) != WA_INACTIVE && GetForegroundWindow() == window) {
    announceForeground(announcer, window);
  } else {
    announcer.announced = false;
  }
}

// From WM_TIMER with foregroundWatchTimer.
inline void watchForeground(ForegroundAnnouncer& announcer, HWND window) {
  if (GetForegroundWindow() != window) {
    announcer.announced = false;
  } else if (!announcer.announced) {
    announceForeground(announcer, window);
  }
}
