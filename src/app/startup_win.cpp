#include "app/startup_win.h"

#include "app/app_state_win.h"
#include "app/crash_guard_win.h"
#include "app/first_run_win.h"
#include "app/main_window_win.h"
#include "app/message_box_win.h"
#include "engine/background_win.h"
#include "engine/magnification_win.h"
#include "options/option_appliers.h"
#include "options/option_map.h"
#include "options/option_measurements_win.h"
#include "triggers/delayed_scaling_win.h"
#include "triggers/hotkeys_win.h"
#include "ui/text_catalogue.h"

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

void storeModulePath() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  modulePath.assign(path, length);
}

void markFirstRun(const StartOptions& start) {
  if (start.scaleAtStart || firstRunMarkerExists()) return;
  createFirstRunMarker();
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
  // Before the bands exist: they take their colour when they are created.
  scalingSettings = options.settings;
  if (!createMainWindow(mainWindowClassName)) return false;
  if (!createBackground(appInstance, mainWindow)) return false;
  if (!registerHotkeys(options.start.hotkeysEnabled)) return false;
  if (options.start.scaleAtStart) {
    armDelayedScaling(static_cast<unsigned>(options.start.scaleDelayMs));
  }
  markFirstRun(options.start);
  return true;
}
