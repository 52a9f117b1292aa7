#include "app/startup_win.h"

#include "app/app_state_win.h"
#include "app/composition_win.h"
#include "app/crash_guard_win.h"
#include "app/elevation_win.h"
#include "app/first_run_win.h"
#include "app/main_window_win.h"
#include "app/message_box_win.h"
#include "app/single_instance_win.h"
#include "engine/background_win.h"
#include "engine/magnification_win.h"
#include "options/auto_scale_list_win.h"
#include "options/option_appliers.h"
#include "options/option_map.h"
#include "options/option_measurements_win.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/about_window_win.h"
#include "ui/how_to_use_dialog_win.h"
#include "ui/text_catalogue.h"
#include "ui/tray_icon_win.h"

HINSTANCE appInstance = nullptr;
HWND mainWindow = nullptr;
std::wstring modulePath;
bool runningAsAdministrator = false;

namespace {

constexpr wchar_t mainWindowClassName[] = L"PixelfoldMainWindow";

bool bindMagnificationOrExplain() {
  if (bindMagnification()) return true;
  showErrorBox(textCatalogue.windows7Text, textCatalogue.windows7Title);
  return false;
}

// Read whole, as the paths of other processes are: compared with those, a
// path cut at MAX_PATH would not recognise our own windows.
void storeModulePath() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  modulePath = path;
}

// Modal: the message loop runs only once the user has closed the dialog.
void welcomeOnFirstRun(const StartOptions& start) {
  if (start.scaleAtStart || firstRunMarkerExists()) return;
  createFirstRunMarker();
  showHowToUseDialog();
}

}  // namespace

bool startUp(HINSTANCE instance, const std::string& commandLine) {
  appInstance = instance;
  installCrashGuard();
  parseCommandLine(commandLine);
  const AppliedOptions options = applyOptions(optionMap(), measureForOptions());
  fillCatalogue(options.russian);
  if (!bindMagnificationOrExplain()) return false;
  storeModulePath();
  runningAsAdministrator = isRunningAsAdministrator();
  const std::wstring className = mainWindowClassName;
  if (!passSingleInstanceStage(className, runningAsAdministrator)) return false;
  if (!ensureComposition(runningAsAdministrator)) return false;
  // Before the bands exist: they take their colour when they are created.
  scalingSettings = options.settings;
  if (!createMainWindow(className)) return false;
  if (!createBackground(appInstance, mainWindow)) return false;
  if (!createAboutWindow(mainWindow)) return false;
  if (!registerHotkeys(options.start.hotkeysEnabled)) return false;
  if (!addTrayIcon(appInstance, mainWindow, runningAsAdministrator)) return false;
  loadAutoScaleList();
  if (options.start.scaleAtStart) {
    armDelayedScaling(static_cast<unsigned>(options.start.scaleDelayMs));
  }
  welcomeOnFirstRun(options.start);
  return true;
}
