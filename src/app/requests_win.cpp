#include "app/requests_win.h"

#include "app/dispatcher.h"
#include "app/exit_sequence_win.h"
#include "app/menu_commands_win.h"
#include "app/reactions_win.h"
#include "app/scaling_choice_win.h"
#include "engine/scaling_win.h"
#include "engine/taskbar_win.h"
#include "triggers/delayed_scaling_win.h"
#include "ui/tray_icon_win.h"
#include "ui/tray_menu.h"

namespace {

Dispatcher dispatcher;

// A scaling asked for ends a delayed one, also when the window is refused.
void scaleNow(HWND window, const ScalingSettings& settings) {
  cancelDelayedScaling();
  if (window) scaleWindow(window, settings);
}

void scaleForegroundNow() {
  const HWND window = GetForegroundWindow();
  scaleNow(window, settingsForWindow(window));
}

void toggleScaling() {
  if (isScaled()) {
    stopScaling();
  } else {
    scaleForegroundNow();
  }
}

void toggleDelayedScalingUnlessScaled() {
  if (isScaled()) {
    stopScaling();
  } else {
    toggleDelayedScaling();
  }
}

// A shell that restarted has forgotten the icon, and has a new taskbar.
void meetNewShell() {
  onTaskbarCreated();
  findTaskbarAgain();
}

// Cancelled while its turn waited: nothing falls due.
void scaleWhenDue() {
  if (delayedScalingPending()) scaleForegroundNow();
}

void carryOut(const Request& request) {
  switch (request.kind) {
    case RequestKind::ToggleScaling:
      toggleScaling();
      break;
    case RequestKind::ToggleDelayedScaling:
      toggleDelayedScalingUnlessScaled();
      break;
    case RequestKind::StopScaling:
      stopScaling();
      break;
    case RequestKind::MenuCommand:
      carryOutMenuCommand(request.menuCommand);
      break;
    case RequestKind::ScaleListedWindow:
      scaleNow(static_cast<HWND>(request.window), request.settings);
      break;
    case RequestKind::DelayedScalingDue:
      scaleWhenDue();
      break;
    case RequestKind::TargetEvents:
      actOnPendingEvents();
      break;
    case RequestKind::ShellRestarted:
      meetNewShell();
      break;
    case RequestKind::Leave:
      exitSequence();
      break;
  }
}

void hand(const Request& request) { dispatch(dispatcher, request, carryOut); }

}  // namespace

// A value that names no action, posted by someone else, does nothing.
void handShortcut(ShortcutAction action) {
  switch (action) {
    case ShortcutAction::Scale:
      hand({.kind = RequestKind::ToggleScaling});
      break;
    case ShortcutAction::Delayed:
      hand({.kind = RequestKind::ToggleDelayedScaling});
      break;
    case ShortcutAction::StopScaling:
      hand({.kind = RequestKind::StopScaling});
      break;
    case ShortcutAction::None:
      break;
  }
}

// Exit is a leave like any other, so that nothing scales once it is chosen.
void handMenuCommand(unsigned commandId) {
  if (commandId == static_cast<unsigned>(MenuCommand::Exit)) {
    handLeave();
  } else {
    hand({.kind = RequestKind::MenuCommand, .menuCommand = commandId});
  }
}

void handListedWindowShown(HWND window, const ScalingSettings& settings) {
  hand({.kind = RequestKind::ScaleListedWindow, .window = window, .settings = settings});
}

void handDelayedScalingDue() { hand({.kind = RequestKind::DelayedScalingDue}); }

void handTargetEvents() { hand({.kind = RequestKind::TargetEvents}); }

void handShellRestarted() { hand({.kind = RequestKind::ShellRestarted}); }

void handLeave() { hand({.kind = RequestKind::Leave}); }
