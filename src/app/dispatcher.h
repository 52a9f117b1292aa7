#pragma once

#include <deque>
#include <functional>

#include "options/scaling_settings.h"

// Every input that may change the scaling becomes a request, and the requests
// are carried out one at a time, in the order they came. Carrying one out can
// wait on another program (a window that is slow to move, the shell), and
// while it waits Windows delivers sent messages and window events: the
// requests they bring wait their turn instead of cutting into it.

enum class RequestKind {
  ToggleScaling,         // Alt+F11
  ToggleDelayedScaling,  // Ctrl+Alt+F11
  StopScaling,           // Ctrl+Alt+Delete, seen by the keyboard hook
  MenuCommand,
  ScaleListedWindow,
  DelayedScalingDue,
  TargetEvents,  // the followed target's events are waiting
  ShellRestarted,
  Leave,
};

struct Request {
  RequestKind kind = RequestKind::ToggleScaling;
  unsigned menuCommand = 0;    // MenuCommand
  void* window = nullptr;      // ScaleListedWindow
  ScalingSettings settings{};  // ScaleListedWindow: the listed game's
};

struct Dispatcher {
  std::deque<Request> waiting;
  bool carryingOut = false;
  bool leaving = false;
};

// Carries the request out at once, in this call, when nothing is being
// carried out; otherwise it waits, and the call that is carrying out goes on
// to it. A leave goes ahead of everything that waits, and from then on every
// other request is dropped. Target events that find some already waiting
// join them.
void dispatch(Dispatcher& dispatcher, const Request& request,
              const std::function<void(const Request&)>& carryOut);
