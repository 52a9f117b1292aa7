#include "app/composition_win.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>

#include "app/composition.h"
#include "app/elevation_win.h"
#include "engine/magnification_win.h"
#include "platform/desktop_composition_win.h"
#include "platform/failure_report_win.h"
#include "platform/message_box_win.h"
#include "platform/system_directory_win.h"
#include "ui/text_catalogue.h"

namespace {

// Runs elevated, so the system's own net.exe is named by its full path: a
// "net" found through the search order, planted in the working folder say,
// would run with administrator rights.
void startCompositionService() {
  const std::wstring net = systemFilePath(L"net.exe");
  if (net.empty()) return;
  SHELLEXECUTEINFOW command{};
  command.cbSize = sizeof(command);
  command.fMask = SEE_MASK_NOCLOSEPROCESS;
  command.lpFile = net.c_str();
  command.lpParameters = L"start uxsms";
  command.nShow = SW_HIDE;
  if (!ShellExecuteExW(&command) || command.hProcess == nullptr) return;
  WaitForSingleObject(command.hProcess, INFINITE);
  CloseHandle(command.hProcess);
}

// Whatever the service command did, composition is asked again.
bool switchCompositionOn() {
  startCompositionService();
  if (!compositionOn()) {
    reportFailure("start-up: switching desktop composition on");
    showErrorBox(textCatalogue.aeroFailedText, textCatalogue.aeroFailedTitle);
    return false;
  }
  showInfoBox(textCatalogue.aeroEnabledText, textCatalogue.aeroEnabledTitle);
  return true;
}

}  // namespace

bool ensureComposition(bool runningAsAdministrator) {
  switch (compositionStepAtStart(usesFallbackTransform(), runningAsAdministrator, compositionOn)) {
    case CompositionStep::goOn:
      return true;
    case CompositionStep::explainAndRestartElevated:
      // This copy goes on; the elevated one closes it once it starts.
      showErrorBox(textCatalogue.aeroPromptText, textCatalogue.aeroPromptTitle);
      restartAsAdministrator();
      return true;
    case CompositionStep::startCompositionService:
      return switchCompositionOn();
  }
  return true;
}
