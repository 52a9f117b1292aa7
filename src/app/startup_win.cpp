/*
 * Runs the start-up as one fixed sequence in which the first step to fail returns false and skips
 * the rest. Options are measured and applied first, since the texts, the band colour, the hotkeys
 * and the listed games' settings all draw on them. The single-instance stage comes before any
 * window, hook or tray icon is made. The globals defined here are filled along the way and handed
 * to later steps.
 */
#include "app/startup_win.h"

#include "app/app_state_win.h"
#include "app/composition_win.h"
#include "app/crash_guard_win.h"
#include "app/elevation_win.h"
#include "app/first_run_win.h"
#include "app/main_window_win.h"
#include "app/reactions_win.h"
#include "app/requests_win.h"
#include "app/scaling_choice_win.h"
#include "app/single_instance_win.h"
#include "engine/background_win.h"
#include "engine/magnification_win.h"
#include "engine/scaling_reports.h"
#include "options/auto_scale_list_win.h"
#include "options/game_settings.h"
#include "options/option_appliers.h"
#include "options/option_map.h"
#include "options/option_measurements_win.h"
#include "platform/failure_report_win.h"
#include "platform/message_box_win.h"
#include "platform/shell_open_win.h"
#include "triggers/hotkeys_win.h"
#include "triggers/listed_windows_win.h"
#include "ui/about_window_win.h"
#include "ui/how_to_use_dialog_win.h"
#include "ui/text_catalogue.h"
#include "ui/tray_icon_win.h"

HINSTANCE appInstance = nullptr;
HWND mainWindow = nullptr;
// Holds false until the elevation check in startUp, so code run before that check can't rely on
// it.
bool runningAsAdministrator = false;

namespace {

constexpr wchar_t mainWindowClassName[] = L"PixelfoldMainWindow";

// A step that fails ends the start; what failed is told to whoever listens.
bool step(bool succeeded, const char* name) {
  if (!succeeded) reportFailure(std::string("start-up: ") + name);
  return succeeded;
}

bool bindMagnificationOrExplain() {
  if (step(bindMagnification(), "binding the magnification service")) return true;
  showErrorBox(textCatalogue.windows7Text, textCatalogue.windows7Title);
  return false;
}

// Modal: the message loop runs only once the user has closed the dialog.
void welcomeOnFirstRun(const StartOptions& start) {
  // A start that scales at once returns before the marker is made, leaving the welcome for a later
  // ordinary start.
  if (start.scaleAtStart || firstRunMarkerExists()) return;
  // Made before the modal dialog opens, so a process ended while it is showing does not welcome
  // the user again.
  createFirstRunMarker();
  showHowToUseDialog();
}

}  // namespace

bool startUp(HINSTANCE instance, const std::string& commandLine) {
  appInstance = instance;
  installCrashGuard();
  parseCommandLine(commandLine);
  const OptionMeasurements measured = measureForOptions();
  const AppliedOptions options = applyOptions(optionMap(), measured);
  // The error box of the next step takes its text from the catalogue, so this has to come first.
  fillCatalogue(options.russian);
  if (!bindMagnificationOrExplain()) return false;
  runningAsAdministrator = isRunningAsAdministrator();
  openAsSignedInUser(runningAsAdministrator);
  const std::wstring className = mainWindowClassName;
  if (!passSingleInstanceStage(className, runningAsAdministrator)) return false;
  if (!ensureComposition(runningAsAdministrator)) return false;
  // Before the bands exist: they take their colour when they are created.
  scalingSettings = options.settings;
  wireScalingReports();
  scalingReports.targetEventsWaiting = handTargetEvents;
  if (!step(createMainWindow(className), "the main window")) return false;
  // The bands, the About window, the keyboard hook and the tray icon are all given mainWindow, so
  // the main window must exist by now.
  if (!step(createBackground(appInstance, mainWindow, ownWindowProc), "the bands")) return false;
  if (!step(createAboutWindow(mainWindow), "the About window")) return false;
  if (!step(registerHotkeys(options.start.hotkeysEnabled, mainWindow), "the keyboard hook")) {
    return false;
  }
  if (!step(addTrayIcon(appInstance, mainWindow, runningAsAdministrator, currentMenuState()),
            "the tray icon")) {
    return false;
  }
  const GameSettingsList games =
      settingsOfListedGames(readListedGames(), options.settings, measured);
  keepListedGameSettings(games);
  watchListedWindows(games, handListedWindowShown);
  if (options.start.scaleAtStart) {
    armDelayedScaling(static_cast<unsigned>(options.start.scaleDelayMs));
  }
  welcomeOnFirstRun(options.start);
  return true;
}
