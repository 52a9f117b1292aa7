#pragma once

// What the scaling tells the program, which decides what follows from it (the
// tray's items and icon, the keyboard hook, the delayed scaling, a message
// box). Wired once at start-up; each does nothing until then.
struct ScalingReports {
  void (*scalingModeChanged)(bool on) = [](bool) {};
  void (*scaledChanged)(bool scaled) = [](bool) {};
  void (*refusedForWantOfComposition)() = [] {};
  // Events of the target wait to be acted on, which the program asks for in
  // turn with every other request.
  void (*targetEventsWaiting)() = [] {};
};

extern ScalingReports scalingReports;
