/*
 * Keeps the tray icon, the menu items and the keyboard hook in step with scaling and its delay
 * timer. wireScalingReports puts the handlers into scalingReports, through which the scaling's
 * changes arrive. The menu state is not stored but asked for afresh at each refresh.
 */
#include "app/reactions_win.h"

#include "app/app_state_win.h"
#include "engine/following_win.h"
#include "engine/scaling_reports.h"
#include "platform/message_box_win.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/text_catalogue.h"
#include "ui/tray_icon_win.h"

namespace {

void showMenuState() { refreshMenuItems(currentMenuState()); }

void onScalingModeChanged(bool on) {
  // Without it only Ctrl+Alt+Delete goes unnoticed: no reason to refuse the
  // scaling, and the next one tries again.
  refreshKeyboardHook(on);
  showMenuState();
}

void onScaledChanged(bool) {
  // This returns before its own refresh when stopping the timer reports false, so the menu is
  // refreshed here in either case.
  cancelDelayedScaling();
  showMenuState();
}

void explainMissingComposition() {
  showErrorBox(textCatalogue.aeroNeededText, textCatalogue.aeroNeededTitle);
}

}  // namespace

MenuState currentMenuState() {
  return {scalingModeOn(), delayedScalingPending(), hotkeysEnabled()};
}

void armDelayedScaling(unsigned milliseconds) {
  // Started before the refresh below, which reads delayedScalingPending().
  startDelayedScalingTimer(mainWindow, milliseconds);
  showWaitingIcon();
  showMenuState();
}

void toggleDelayedScaling() {
  if (delayedScalingPending()) {
    cancelDelayedScaling();
  } else {
    armDelayedScaling(delayedScalingDelayMs);
  }
}

void cancelDelayedScaling() {
  if (!stopDelayedScalingTimer()) return;
  showNormalIcon();
  showMenuState();
}

void wireScalingReports() {
  scalingReports.scalingModeChanged = onScalingModeChanged;
  scalingReports.scaledChanged = onScaledChanged;
  scalingReports.refusedForWantOfComposition = explainMissingComposition;
}
